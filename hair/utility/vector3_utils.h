#pragma once

#include "engine/core/math.h"

namespace Hometide::Tressora::Vector3Utils {

inline Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max) { return glm::clamp(value, min, max); }

/// Where `value` lies along the line from `a` (0) to `b` (1), not clamped; 0 when they are equal.
inline float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
  return a == b ? 0 : Dot(value - a, b - a) / Dot(b - a, b - a);
}

}  // namespace Hometide::Tressora::Vector3Utils
