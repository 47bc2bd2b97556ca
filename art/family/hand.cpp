/*
 * Builds a hand from a wrist object, a scaled palm and a flat row of finger bones under one skin,
 * and moves it between poses. SetPose records a start and a target, OnFrame blends them, and Show
 * alone writes the finger bones, mirroring right-hand forms for the left.
 */
#include "art/family/hand.h"

#include "art/family/hand_mesh.h"
#include "art/family/shared_mesh.h"
#include "art/family/skeleton.h"
#include "engine/core/time.h"

namespace Hometide::Art {

// `palm` and `fingers` must not be parallel, or the cross product is zero. With fingers forward
// and palm down it is -x, and the sign flips it for the other hand.
Quat HandRotation(Side side, Vec3 fingers, Vec3 palm) {
  const Vec3 thumb = Normalized(Cross(palm, fingers)) * SignOf(side);
  return LookRotation(thumb, -fingers);
}

Hand& Hand::AddTo(Object& wrist, const Look& look, Side side, bool withArm) {
  const float length = PhysiqueOf(look.who).hand;
  Hand& hand = wrist.Add<Hand>(side);
  hand._grip = &wrist.AddChild("Grip", hand.OnThisSide(kGripPoint) * length);

  Object& palm = wrist.AddChild("Palm").SetLocalScale(length);
  // The order is the skin's bone numbering: palm, arm, then each finger's segments in turn.
  hand._bones = {&palm, &palm.AddChild("Arm")};
  for (int bone = 0; bone < kFingerCount * kFingerSegments; ++bone)
    hand._bones.push_back(&palm.AddChild("Finger"));
  hand.Show(HandForm::Modelled());

  const MeshRef mesh = withArm ? SharedMesh(
                                     "forearm", [=] { return ForearmMesh(look, side); }, {kPressShape}, side,
                                     look.who, look.outfit)
                               : SharedMesh("hand", [=] { return HandMesh(side); }, {}, side);
  hand._skin = &palm.Add<SkinnedMeshRenderer>(mesh, Material::Toy(Finishes::kSkin));
  hand._skin->SetBones(hand._bones);
  hand.SetPose(HandPose::Relaxed, 0);
  return hand;
}

void Hand::SetPose(HandPose pose, float seconds) {
  const HandForm form = HandForm::Of(pose);
  // Asking again for the current target must not restart the blend; a call with zero seconds still
  // snaps.
  if (seconds > 0 && form.directions == _to.directions) return;
  _from = _shown;
  _to = form;
  _secondsLeft = _seconds = seconds;
  if (seconds <= 0) Show(_to);
}

Vec3 Hand::Fingertip(Finger finger) const {
  return _bones[kPalmBone]->TransformPoint(
      OnThisSide(_shown.Joint(static_cast<int>(finger), kFingerSegments)));
}

void Hand::PlaceGrip(Vec3 position, Quat rotation) {
  // Turn first: turning swings the grip round the wrist, so its offset is only right afterwards.
  object().SetRotation(rotation);
  object().Translate(position - _grip->Position());
}

void Hand::AimArmAt(Vec3 elbow) {
  _bones[kForearmBone]->SetLocalRotation(FromToRotation(kUp, object().InverseTransformPoint(elbow)));
}

void Hand::SetAlpha(float alpha) {
  Material& material = _skin->OwnMaterial();
  material.SetBlend(alpha < 1 ? BlendMode::Alpha : BlendMode::Opaque);
  material.depthWrite = true;
  material.SetColor(kWhite.WithAlpha(alpha));
  _skin->SetEnabled(alpha > 0);
}

void Hand::OnFrame() {
  if (_secondsLeft <= 0) return;
  _secondsLeft -= Time::Delta();
  // The edges are reversed because time counts down: with 0.06 of 0.12 seconds left the blend is
  // 0.5.
  Show(HandForm::Between(_from, _to, SmoothStep(_seconds, 0, _secondsLeft)));
}

void Hand::Show(const HandForm& form) {
  _shown = form;
  for (int finger = 0; finger < kFingerCount; ++finger) {
    for (int segment = 0; segment < kFingerSegments; ++segment) {
      const Quat turn = form.Turn(finger, segment);
      const float sign = SignOf(_side);
      // Mirroring in x negates a turn's y and z but keeps x and w.
      _bones[FingerBone(finger, segment)]
          ->SetLocalPosition(OnThisSide(form.Joint(finger, segment)))
          .SetLocalRotation(Quat(turn.w, turn.x, turn.y * sign, turn.z * sign));
    }
  }
}

Hand& AddForearm(Object& parent, const Look& look, Side side, Vec3 position) {
  Object& wrist = parent.AddChild(side == Side::Left ? "LeftArm" : "RightArm", position);
  wrist.SetLocalRotation(HandRotation(side, kForward, kDown));
  return Hand::AddTo(wrist, look, side, true);
}

}  // namespace Hometide::Art
