#include "minigames/household/cooking/character_move_controller.h"

#include "art/family/person.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"

namespace Hometide::Cooking {

bool CharacterMoveController::FollowAgent() {
  using Art::Mood;
  using Art::Pose;
  const auto& agent = object().Require<NavMeshAgent>();
  const Vec3 velocity = agent.DesiredVelocity();
  Face(velocity);
  const Pose standing = Success ? Pose::Cheer : Fail ? Pose::Sulk : Pose::Idle;
  object()
      .Require<Art::Person>()
      .Play(velocity == kZero ? standing : Pose::Walk)
      .SetMood(Success ? Mood::Smile
               : Fail  ? Mood::Upset
                       : Mood::Neutral);
  const Vec3 left = agent.Destination() - object().Position();
  return Dot(left, left) <= kReachedStopThreshold;
}

void CharacterMoveController::Face(Vec3 direction) {
  if (direction == kZero) return;
  const Vec3 local = object().InverseTransformDirection(ClampMagnitude(direction, 1));
  const float turnSpeed = Lerp(kStationaryTurnSpeed, kMovingTurnSpeed, local.z);
  object().RotateLocal({0, std::atan2(local.x, local.z) * turnSpeed * Time::Delta(), 0});
}

}  // namespace Hometide::Cooking
