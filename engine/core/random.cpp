/*
 * Turns a 64-bit state into numbers, points and rotations, all drawn through `Next`. Each draw
 * advances the state, so the number and order of calls decide every later result.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace Hometide {

// SplitMix64: every seed is a good one, including small and neighbouring ones.
uint32_t RandomStream::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return (bits ^ bits >> 31) >> 32;
}

// Twenty-four bits fit a float exactly, and the divisor makes both 0 and 1 possible.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

int RandomStream::Range(int low, int high) {
  // `high` itself is left out, and a `high` below `low` counts down: `Range(5, 2)` gives 5, 4 or
  // 3. The span of two ints may need more than 32 bits.
  const int64_t span = int64_t{high} - low;
  if (span == 0) return low;
  const int64_t offset = Next() % std::abs(span);
  return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomStream::Range(float low, float high) { return Lerp(low, high, Value()); }

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Value() * 2 * kPi;
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Slices of equal height cover equal areas of a sphere, so an even height gives even points.
  const float y = Range(-1.0f, 1.0f);
  const float angle = Value() * 2 * kPi;
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius, hence the cube root.
  return direction * std::cbrt(Value());
}

Quat RandomStream::Rotation() {
  const Quat aim = FromToRotation(kForward, OnUnitSphere());
  return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random::Stream() { return PerRun<RandomStream>(); }

}  // namespace Hometide
