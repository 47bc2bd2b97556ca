/*
 * Draws repeatable numbers and directions from a small generator. Everything goes through
 * `SetNextState`, so the number and order of draws decide all later results.
 */
#include "hair/strands/random_utility.h"

#include <bit>
#include <stdexcept>

#include "engine/core/random.h"

namespace Hometide::Tressora::RandomUtility {

// The top 23 bits become the fraction of a float in [1, 2): a state of 0x80000000 gives 1.5 - 1 =
// 0.5.
float Random::Float() { return std::bit_cast<float>(SetNextState() >> 9 | 0x3F800000u) - 1; }

int32_t Random::Int(int32_t min, int32_t max) {
  if (max < min) throw std::invalid_argument("min must be less than or equal to max");
  const auto range = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 bits to the range: 0x80000000 with a range of 10 adds 5.
  return static_cast<int32_t>(min + static_cast<int64_t>(SetNextState() * range >> 32));
}

// A state of 0 would stay 0, which the constructor rules out.
uint32_t Random::SetNextState() {
  const uint32_t before = _state;
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return before;
}

Vec2 InsideUnitCircleUniform(Random& random) {
  const float angle = 2 * kPi * random.Float();
  // The sum of two draws, folded at 1, grows in likelihood with the radius, as the area does.
  const float sum = random.Float() + random.Float();
  return Vec2(std::cos(angle), std::sin(angle)) * (sum > 1 ? 2 - sum : sum);
}

Vec2 InsideUnitCircleUniform() {
  Random random(Hometide::Random::Stream().Next());
  return InsideUnitCircleUniform(random);
}

Vec3 UnitDirection(Random& random) {
  return Normalized(Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)});
}

}  // namespace Hometide::Tressora::RandomUtility
