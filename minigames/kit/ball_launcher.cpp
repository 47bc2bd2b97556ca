/*
 * Works out the throw that carries a ball over a given height to a target, and launches a body
 * with it.
 */
#include "minigames/kit/ball_launcher.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Hometide::MiniGame::BallLauncher {

LaunchData CalculateLaunchVelocity(Vec3 start, Vec3 target, float height, float gravity) {
  const Vec3 way = target - start;
  // With gravity negative, height has to be at least 0 and way.y, or a root turns NaN. Gravity
  // -10, height 5 and a level target give 1 second up and 1 down.
  const float riseTime = std::sqrt(-2 * height / gravity);
  const float fallTime = std::sqrt(2 * (way.y - height) / gravity);
  const float flightTime = riseTime + fallTime;
  const float upwardSpeed = std::sqrt(-2 * gravity * height) * -Sign(gravity);
  return {WithY(way / flightTime, upwardSpeed), flightTime};
}

void Launch(RigidBody& body, Vec3 target, float height, float gravity) {
  Physics::SetGravity(kUp * gravity);
  body.isKinematic = false;
  body.useGravity = true;
  body.velocity = CalculateLaunchVelocity(body.object().Position(), target, height, gravity).initialVelocity;
}

}  // namespace Hometide::MiniGame::BallLauncher
