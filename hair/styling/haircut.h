#pragma once

#include <vector>

#include "hair/strands/hairstyle.h"

namespace Hometide::Hair {

/// How the girl wears her hair. Lengths are metres.
struct Haircut {
  float drop = 0.5f;    ///< From the centre of the head down to the tips.
  float taper = 0.06f;  ///< How much shorter the sides are than the back.
  float wave = 0.008f;  ///< Depth of the waves.
  float waveLength = 0.2f;
  float flick = 0;     ///< How far the tips turn out; negative turns them under.
  bool fringe = true;  ///< Without one the hair is parted in the middle.
  /// Degrees from the nose at which the foremost hair falls: past 90 it is tucked behind her ears.
  float besideFace = 64;
  float seamAngle = 0;  ///< The scalp angle of the head that the style's own space has as 0.
};

/// The line of one lock, root first and evenly spaced, about the centre of the head, with the face to +z.
struct Lock {
  std::vector<Vec3> points;
  int zone = Tressora::Root::A;  ///< A and B are the sides of the parting, and C is the fringe.
};

/// About `count` locks spread over the scalp. The longest have `points` points.
std::vector<Lock> LocksOf(const Haircut& cut, int count, int points);

/// Roots and guides for strands of up to `points` points.
Tressora::Hairstyle StyleOf(const Haircut& cut, int points);

}  // namespace Hometide::Hair
