/*
 * Turns, poses and seats a person who is moved by a NavMeshAgent. FollowAgent does a frame's work:
 * it faces the way the agent wants to go, picks pose and mood from the two flags, and lets Settle
 * shift the object on or off the seat.
 */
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
  const Vec3 left = agent.Destination() - object().Position();
  const bool arrived = Dot(left, left) <= kReachedStopThreshold;
  const bool seated = arrived && velocity == kZero && seatHeight;
  // Nobody cheers or stamps on a chair: they clap, or sit still and pout.
  const Pose still = seated ? (Success ? Pose::SitClap
                               : Fail  ? Pose::SitStill
                                       : Pose::Sit)
                            : (Success ? Pose::Cheer
                               : Fail  ? Pose::Sulk
                                       : Pose::Idle);
  object()
      .Require<Art::Person>()
      .Play(velocity == kZero ? still : Pose::Walk)
      .SetMood(Success ? Mood::Smile
               : Fail  ? Mood::Upset
                       : Mood::Neutral);
  Settle(seated);
  return arrived;
}

void CharacterMoveController::Settle(bool seated) {
  // Raises the person by what their own sitting height lacks, so people of different sizes all end
  // up on top of the seat.
  const float lift =
      seatHeight ? *seatHeight - object().Require<Art::Person>().Measurements().SeatHeight() : 0;
  const Vec3 position = object().Position();
  if (!_floor) _floor = position.y;
  const float before = _climbed;
  _climbed = MoveTowards(_climbed, seated ? 1 : 0, 4 * Time::Delta());
  // Up first, then across, so that the legs go over the seat's edge.
  const float up = std::min(1.0f, _climbed * 2);
  // Only this frame's share of the step is added, so climbing down takes back exactly what
  // climbing up gave. At a `_climbed` of 0.5 the lift is complete and half of the way across is
  // done.
  object().SetPosition(WithY(position + WithY(seatStep, 0) * (_climbed - before), *_floor + lift * up));
}

void CharacterMoveController::Face(Vec3 direction) {
  if (direction == kZero) return;
  const Vec3 local = object().InverseTransformDirection(ClampMagnitude(direction, 1));
  // Straight ahead, local.z is 1 at full speed and the turn rate 360; sideways it is 0 and the
  // rate 180.
  const float turnSpeed = Lerp(kStationaryTurnSpeed, kMovingTurnSpeed, local.z);
  object().RotateLocal({0, std::atan2(local.x, local.z) * turnSpeed * Time::Delta(), 0});
}

}  // namespace Hometide::Cooking
