#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Hometide::Tressora {

/// The quaternion of a field that nothing has filled in.
inline constexpr Quat kZeroQuat{0, 0, 0, 0};

/// A strand as the generator makes it.
struct Strand {
  int segmentCount = 0;
  Quat localRotation = kZeroQuat;  ///< Relative to the scalp.
  int firstSegmentIndex = 0;
  float angle = 0;  ///< See `ScalpAngle`.
};

/// One point of a strand as the generator makes it.
struct StrandSegment {
  int canMove = 0;   ///< 0 where a guide pins it.
  float rate = 0;    ///< 0 at the root, 1 at the tip.
  float length = 0;  ///< At rest, to the next point, in world units.
  Vec3 pos{0};
  Vec3 previousPos{0};
  Vec3 initialLocalPos{0};  ///< At rest, in the scalp's space.
  Vec3 arbitraryUp{0};
  Quat frame = kZeroQuat;
  Quat localRestRotation = kZeroQuat;  ///< Of the next segment, relative to this one.
};

/// The azimuth of a point of the scalp's space, in degrees from 0 to below 360: 0 straight ahead, 90 on
/// the -x side. It does not wrap, so the tools that compare it stay clear of +z.
inline float ScalpAngle(Vec3 local) {
  const float angle = std::atan2(-local.x, local.z) * kRadToDeg;
  return angle < 0 ? std::min(angle + 360, std::nextafter(360.0f, 0.0f)) : angle;
}

/// The level unit vector at a scalp angle.
inline Vec3 ScalpDirection(float angle) {
  return {-std::sin(angle * kDegToRad), 0, std::cos(angle * kDegToRad)};
}

}  // namespace Hometide::Tressora
