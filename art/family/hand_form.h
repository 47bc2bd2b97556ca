#pragma once

#include <array>

#include "engine/core/math.h"

namespace Hometide::Art {

enum class HandPose {
  Relaxed,
  Open,
  Grip,   ///< A loose fist round a handle or a rope.
  Point,  ///< With the first finger.
  Pinch,  ///< Thumb and first finger meet: a dart, a plug.
  Hold,   ///< Fingers behind something flat, and the thumb above it.
  Press,  ///< `Hold` with the thumb down.
};

enum class Finger { Thumb, Index, Middle, Ring, Little };

inline constexpr int kFingerCount = 5;
inline constexpr int kFingerSegments = 3;

/// How a right hand of length 1 is held: the wrist is the origin, the fingers go down y, the thumb is toward
/// +z and the palm faces -x.
struct HandForm {
  /// The direction of each segment of each finger.
  std::array<std::array<Vec3, kFingerSegments>, kFingerCount> directions;

  static HandForm Of(HandPose pose);
  /// The form that the mesh is modelled in: half bent, with the fingers apart.
  static HandForm Modelled();
  static HandForm Between(const HandForm& from, const HandForm& to, float t);

  /// Joint 0 is the finger's root and `kFingerSegments` the centre of its tip.
  Vec3 Joint(int finger, int joint) const;
  /// How a segment is turned from the way it was modelled.
  Quat Turn(int finger, int segment) const;
};

/// The middle of what a closed hand holds. The handle runs along z.
inline constexpr Vec3 kGripPoint{-0.19f, -0.5f, 0};

}  // namespace Hometide::Art
