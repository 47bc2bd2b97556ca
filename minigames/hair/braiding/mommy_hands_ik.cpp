/*
 * Drives the mother's right hand from shared state: the routines set a bowtie target and weight,
 * or a mirror hold position, and PoseRightHand() turns these into a fist pose and moves the
 * carried thing along. A bowtie target takes precedence over the mirror.
 */
#include "minigames/hair/braiding/mommy_hands_ik.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "minigames/hair/braiding/game_manager.h"

namespace Hometide::Braiding {
namespace {

constexpr Vec3 kBowtieReach{0.23f, -0.44f, -0.31f};  // from the strand's end to the fist
constexpr float kReachSeconds = 0.2f;
constexpr Vec3 kMirrorEntry{10, 0, 5};
constexpr Vec3 kMirrorEntryTurn{90, 30, 0};
constexpr float kMirrorSeconds = 0.75f;
constexpr int kJitterFrames = 7;
constexpr float kJitterRadius = 0.25f;
constexpr float kJitterRate = 0.1f;  // share of the way left, per second

void PutInto(Object& thing, Object& parent) {
  thing.SetParent(&parent).SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetActive(true);
}

}  // namespace

float MommyHandsIK::GripCoordinate() const {
  // With the defaults, score 3 is half of 6, so the strand is gripped at 0.95, midway between 0.9
  // and its end.
  const float progress = InverseLerp(0, finalNormalizedPosScore, GameManager::Instance->Score());
  return Lerp(initialNormalizedPos, 1, progress);
}

bool MommyHandsIK::PoseRightHand() {
  if (_bowtieTarget) {
    // Weight 0 leaves the fist at this object's position; weight 1 takes it to the strand's end,
    // offset to bring the bowtie there rather than the fist.
    const Vec3 reach = _bowtieTarget->Path().PointAt(1) + rightHandOffset + kBowtieReach;
    PlaceFist(Art::Side::Right, Lerp(object().Position(), reach, _bowtieWeight), kUp);
    bowtieParent->SetPose(HandOn(Art::Side::Right).Grip().Position() - kBowtieReach * Vec3(1, 0.8f, 0),
                          LookRotation(kBack));
  } else if (_mirrorHoldPosition) {
    PlaceFist(Art::Side::Right, _mirrorHoldPosition->Position(), _mirrorHoldPosition->Up());
    mirrorParent->SetPose(_mirrorHoldPosition->Position(), _mirrorHoldPosition->Rotation());
  }
  return _bowtieTarget || _mirrorHoldPosition;
}

Routine MommyHandsIK::PlaceBowtie(Handle<Object> bowtie, Handle<HairHandle> handle) {
  PutInto(*bowtie, *bowtieParent);
  _bowtieTarget = &handle->GetRope();
  _bowtieWeight = 0;
  co_await TweenValue(this, &_bowtieWeight, 1, kReachSeconds).SetEase(Ease::OutQuad);
  // The carried bowtie goes just as the handle shows its own, while the hand is at the strand, so
  // the two pass for one.
  bowtie->Destroy();
  handle->EnableBowtie();
  co_await TweenValue(this, &_bowtieWeight, 0, kReachSeconds).SetEase(Ease::InQuad);
  _bowtieTarget = nullptr;
}

Routine MommyHandsIK::HoldMirror(Handle<Object> mirror, Handle<Object> holdPosition) {
  PutInto(*mirror, *mirrorParent);
  _mirrorHoldPosition = holdPosition;
  // The goal pose must be read before the hold position is moved away; fist and mirror then follow
  // that object as it slides in.
  const Vec3 position = holdPosition->Position();
  const Vec3 euler = holdPosition->EulerAngles();
  holdPosition->Translate(kMirrorEntry).SetEulerAngles(euler + kMirrorEntryTurn);
  TweenMove(holdPosition, position, kMirrorSeconds);
  // Both tweens last equally long, so waiting for one is enough. The jitter must not start
  // earlier, as it writes the same position.
  co_await TweenRotate(holdPosition, euler, kMirrorSeconds);
  StartRoutine(HoldJitter());
}

Routine MommyHandsIK::HoldJitter() {
  const Vec3 origin = _mirrorHoldPosition->Position();
  while (true) {
    // Goals surround the fixed origin, so the drift stays within 0.25 units of it.
    const Vec3 goal = origin + Random::InsideUnitSphere() * kJitterRadius;
    for (int frame = 0; frame < kJitterFrames; ++frame) {
      _mirrorHoldPosition->SetPosition(
          Lerp(_mirrorHoldPosition->Position(), goal, kJitterRate * Time::Delta()));
      co_await NextFrame();
    }
  }
}

}  // namespace Hometide::Braiding
