#pragma once

#include "engine/physics/rigid_body.h"

// Throws that rise to a given height and come down on a given point.
namespace Hometide::MiniGame::BallLauncher {

struct LaunchData {
  Vec3 initialVelocity{0};
  float timeToTarget = 0;  ///< Seconds.

  bool IsValid() const { return !glm::any(glm::isnan(initialVelocity)); }
};

/// `height` is that of the apex above the start, and `gravity` is negative. The result is not valid if the
/// apex lies below either end.
LaunchData CalculateLaunchVelocity(Vec3 start, Vec3 target, float height, float gravity);

/// Frees the body and throws it. `gravity` becomes the world's, until `SceneSettings` puts that back.
void Launch(RigidBody& body, Vec3 target, float height, float gravity);

}  // namespace Hometide::MiniGame::BallLauncher
