#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide {

/// A place on a rope with its three axes, in the world.
struct RopeSection {
  Vec3 position{0};
  Vec3 tangent = kDown;  ///< Towards the rope's last particle.
  Vec3 normal = kForward;

  Vec3 Binormal() const { return Cross(tangent, normal); }
};

/// A smooth curve through points. Its coordinate `mu` runs from 0 at the first to 1 at the last, evenly
/// from point to point, so that a place on a rope keeps its coordinate while the rope stretches.
class RopePath {
public:
  /// The normal starts as near to `firstNormal` as it can and never twists about the curve.
  explicit RopePath(std::vector<Vec3> points, Vec3 firstNormal = kForward);

  Vec3 PointAt(float mu) const;
  RopeSection SectionAt(float mu) const;

private:
  struct Place {
    size_t segment;
    float along;
  };

  Place Locate(float mu) const;

  std::vector<Vec3> _points;
  std::vector<Vec3> _slopes;
  std::vector<Vec3> _normals;
};

}  // namespace Hometide
