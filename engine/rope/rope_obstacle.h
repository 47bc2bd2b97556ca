#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/rope/rope.h"

namespace Hometide {

/// A collider as ropes meet it during one step: a box with rounded edges. A sphere is such a box with no
/// size, and a capsule one with only a length; any other form counts as its bounding box.
class RopeObstacle {
public:
  explicit RopeObstacle(const Collider& collider);

  void PushOut(std::span<RopeParticle> particles, float radius) const;

private:
  Vec3 _centre;
  glm::mat3 _axes;
  Vec3 _core{0};  ///< Half the size of the box inside the rounding.
  float _rounding = 0;
};

}  // namespace Hometide
