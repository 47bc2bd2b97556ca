#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Hometide::Tressora::RandomUtility {

/// A 32-bit xorshift generator. Each strand has its own, so that its shape does not depend on the others.
class Random {
public:
  explicit Random(uint32_t seed) : _state(seed != 0 ? seed : 0x6E624EB7u) {}

  /// In [0, 1).
  float Float();

  float Float(float max) { return Float() * max; }

  float Float(float min, float max) { return (max - min) * Float() + min; }

  int32_t Int() { return static_cast<int32_t>(SetNextState() ^ 0x80000000u); }

  int32_t Int(int32_t max) { return Int(0, max); }

  /// In [min, max). Throws `std::invalid_argument` if `max` is below `min`.
  int32_t Int(int32_t min, int32_t max);

  bool Bool() { return (SetNextState() & 1) == 1; }

  /// Returns the state from before the step.
  uint32_t SetNextState();

private:
  uint32_t _state;
};

Vec2 InsideUnitCircleUniform(Random& random);
/// Draws from the engine's generator.
Vec2 InsideUnitCircleUniform();
Vec3 UnitDirection(Random& random);

}  // namespace Hometide::Tressora::RandomUtility
