#pragma once

#include "art/family/hand_form.h"
#include "art/family/look.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Hometide::Art {

/// The world rotation of a hand whose fingers, if straight, point along `fingers`, with its palm toward
/// `palm`.
Quat HandRotation(Side side, Vec3 fingers, Vec3 palm);

/// A hand with posable fingers. Its object is the wrist: the fingers go down y and the thumb is toward +z.
class Hand : public Component {
public:
  /// Makes `wrist` a hand. With `withArm` it is the finer first-person one.
  static Hand& AddTo(Object& wrist, const Look& look, Side side, bool withArm);

  explicit Hand(Side side) : _side(side) {}

  void SetPose(HandPose pose, float seconds = 0.12f);

  /// The middle of the fist, in metres and turned as the hand is: the parent for what it holds. A handle runs
  /// along its z.
  Object& Grip() const { return *_grip; }

  Vec3 Fingertip(Finger finger) const;

  /// On a first-person arm, blend shape 0 brings the thumb down from `HandPose::Hold`.
  SkinnedMeshRenderer& Skin() const { return *_skin; }

  // For first-person arms; a person's hands are moved by `Person::Reach`.
  /// Moves and turns the hand so that its grip is at a world point.
  void PlaceGrip(Vec3 position, Quat rotation);
  /// Bends the wrist so that the arm leaves toward a world point.
  void AimArmAt(Vec3 elbow);
  /// Fades it; at 0 it is not drawn.
  void SetAlpha(float alpha);

protected:
  void OnFrame() override;

private:
  Vec3 OnThisSide(Vec3 right) const { return {right.x * SignOf(_side), right.y, right.z}; }

  void Show(const HandForm& form);

  Side _side;
  Handle<Object> _grip;
  Handle<SkinnedMeshRenderer> _skin;
  std::vector<Handle<Object>> _bones;
  HandForm _shown = HandForm::Modelled();
  HandForm _from = _shown;
  HandForm _to = _shown;
  float _secondsLeft = 0;
  float _seconds = 0;
};

/// A first-person arm, in metres and in the colours of the look's outfit, with its wrist at `position`. It
/// starts with the fingers along the parent's +z and the palm down.
Hand& AddForearm(Object& parent, const Look& look, Side side, Vec3 position = kZero);

}  // namespace Hometide::Art
