/*
 * Poses a pair of forearms on ropes once a frame. SetTarget records which rope a hand takes and
 * how far along it, and OnLateFrame then moves one shared progress value, `_alpha`, toward shown
 * or hidden and places the fists by it. AddArms has to run before the first late frame, since that
 * frame uses both hands.
 */
#include "minigames/hair/rope_common/gripping_hands.h"

#include "engine/core/time.h"

namespace Hometide::RopeGames {
namespace {

using Art::Side;

constexpr float kFadeSpeed = 8;   // alpha per second
constexpr float kReachSpeed = 4;  // of the way in, per second

}  // namespace

void GrippingHands::AddArms(int outfit, float scale) {
  for (const Side side : {Side::Left, Side::Right}) {
    Art::Hand& hand = Art::AddForearm(object(), {.who = Art::Who::Mother, .outfit = outfit}, side);
    hand.object().SetLocalScale(scale);
    hand.SetPose(Art::HandPose::Grip, 0);
    hand.SetAlpha(0);
    _arms[static_cast<int>(side)].hand = &hand;
  }
}

void GrippingHands::SetTarget(Rope* target, bool isRightHand) {
  if (!target) {
    for (Arm& arm : _arms) arm.target = nullptr;
    return;
  }
  Arm& arm = _arms[static_cast<int>(isRightHand ? Side::Right : Side::Left)];
  arm.target = arm.lastTarget = target;
  // Both hands share this one coordinate, so a new grip by either also shifts the other along its
  // rope.
  _currNormalizedPos = GripCoordinate();
}

Vec3 GrippingHands::ElbowOf(Side side, Vec3) const {
  return Normalized(WithX(rightElbow, rightElbow.x * SignOf(side)));
}

void GrippingHands::PlaceFist(Side side, Vec3 position, Vec3 up) {
  PlaceFist(side, position, up, ElbowOf(side, position));
}

void GrippingHands::PlaceFist(Side side, Vec3 position, Vec3 up, Vec3 toElbow) {
  HandOn(side).PlaceGrip(position, LookRotation(up, toElbow));
  HandOn(side).AimArmAt(HandOn(side).object().Position() + toElbow);
}

bool GrippingHands::FollowRope(Side side) {
  const int index = static_cast<int>(side);
  Arm& arm = _arms[index];
  // A released hand keeps to its last rope only while the arms withdraw. If the other hand has a
  // target, `_alpha` stays up and would never hide this one, so it lets go at once.
  if (!arm.target && (_arms[1 - index].target || _alpha == 0)) arm.lastTarget = nullptr;
  if (!arm.lastTarget) return false;
  const RopeSection section = arm.lastTarget->Path().SectionAt(_currNormalizedPos);
  const Vec3 grip = section.position + (side == Side::Left ? leftHandOffset : rightHandOffset);
  const Vec3 toElbow = ElbowOf(side, grip);
  // With `_alpha` at 0.5 and a `reachDistance` of 2.6, the fist sits 1.3 times `toElbow` back from
  // its grip.
  const float out = 1 - SmoothStep(0, 1, _alpha);
  PlaceFist(side, grip + toElbow * (reachDistance * out), -section.tangent, toElbow);
  return true;
}

void GrippingHands::OnLateFrame() {
  const bool isBusy = PoseRightHand();
  const bool isWanted = isBusy || _arms[0].target || _arms[1].target;
  const float speed = reachDistance > 0 ? kReachSpeed : kFadeSpeed;
  _alpha = MoveTowards(_alpha, isWanted ? 1 : 0, speed * Time::Delta());
  for (const Side side : {Side::Left, Side::Right}) {
    const bool isShown = isBusy ? side == Side::Right : FollowRope(side);
    const float alpha = reachDistance > 0 && _alpha > 0 ? 1 : _alpha;
    HandOn(side).SetAlpha(isShown ? alpha : 0);
  }
}

}  // namespace Hometide::RopeGames
