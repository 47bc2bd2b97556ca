#include "minigames/kit/helping_hand.h"

namespace Hometide::MiniGame {

namespace {

/// After a thing stops, how long the hand stays before it goes.
constexpr float kLinger = 0.12f;
/// How near its resting point it counts as home, as a share of the way from there to the elbow.
constexpr float kHomeShare = 0.05f;

}  // namespace

void HelpingHand::Hold(const Object& thing, float seconds, Art::HandPose pose, Vec3 point, Vec3 lift) {
  // A new thing is closed on from where the hand is; the one it holds already, it goes on holding.
  if (_thing != &thing) _lastGoal.reset();
  _thing = thing;
  _point = point;
  _lift = lift;
  _until = Time::Now() + seconds + kLinger;
  hand->SetPose(pose, 0.1f);
}

void HelpingHand::OnFirstFrame() {
  _at = rest;
  hand->PlaceGrip(_at, turn);
  // The hand never turns, so the arm leaves it the same way wherever it goes: aimed once, the skin is posed
  // once, where aiming it each frame would pose it anew for every speck of rounding.
  hand->AimArmAt(_at + toElbow);
}

void HelpingHand::OnLateFrame() {
  const bool helping = IsHelping();
  if (!helping && _thing) {
    _thing = {};
    hand->SetPose(Art::HandPose::Relaxed, 0.2f);
  }
  const float home = kHomeShare * Length(toElbow);
  const Vec3 goal = helping ? _thing->TransformPoint(_point) + _lift : rest;
  // It goes along with what it holds, and closes the gap besides, so that it never trails a moving thing.
  if (helping) _at += goal - _lastGoal.value_or(goal);
  _lastGoal = helping ? std::optional(goal) : std::nullopt;
  _at += (goal - _at) * (1 - std::exp(-reach * Time::Delta()));
  hand->PlaceGrip(_at, turn);
  // Back where it waits, it is not drawn: a closing view that draws back would see it lying there.
  hand->Skin().SetEnabled(helping || Distance(_at, rest) > home);
}

HelpingHand& AddHelpingHand(int outfit, float scale, Vec3 rest, Vec3 toElbow, Quat turn) {
  using namespace Art;
  Object& arm = NewObject("HelpingHand");
  auto& helper = arm.Add<HelpingHand>();
  helper.hand = AddForearm(arm, {.who = Who::Girl, .outfit = outfit}, Side::Right);
  helper.hand->object().SetLocalScale(scale);
  helper.rest = rest;
  helper.toElbow = toElbow;
  helper.turn = turn;
  return helper;
}

}  // namespace Hometide::MiniGame
