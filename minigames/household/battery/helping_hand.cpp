#include "minigames/household/battery/helping_hand.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace Hometide::Battery {

namespace {

/// After a motion ends, how long the hand stays before it goes.
constexpr float kLinger = 0.12f;
/// The fist's middle over a carried part's, in world units.
constexpr float kAbove = 0.03f;

}  // namespace

void HelpingHand::Help(ObjectHandler& part) {
  _part = part;
  _until = Time::Now() + part.timeSpeed + kLinger;
  hand->SetPose(part.IsCover() ? Art::HandPose::Point : Art::HandPose::Grip, 0.1f);
}

Vec3 HelpingHand::GripOn(const ObjectHandler& part) const {
  const Object& object = part.object();
  const BoxCollider* box = object.Get<BoxCollider>();
  const Vec3 middle = box ? object.TransformPoint(box->centre) : object.Position();
  // A carried part hangs just under the fist, and not through it, as it goes into its bay.
  return part.IsCover() ? middle : middle + kUp * kAbove;
}

void HelpingHand::OnFirstFrame() {
  _at = rest;
  for (const auto& part : parts)
    part->OnPublishEvent.Add(this, [this](ObjectHandler& tapped) { Help(tapped); });
}

void HelpingHand::OnLateFrame() {
  const bool helping = IsHelping();
  if (!helping && _part) {
    _part = {};
    hand->SetPose(Art::HandPose::Relaxed, 0.2f);
  }
  const Vec3 goal = helping ? GripOn(*_part) : rest;
  _at += (goal - _at) * (1 - std::exp(-reach * Time::Delta()));
  hand->PlaceGrip(_at, turn);
  hand->AimArmAt(_at + toElbow);
}

}  // namespace Hometide::Battery
