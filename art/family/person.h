#pragma once

#include <array>
#include <optional>

#include "art/family/hand.h"
#include "art/family/head.h"
#include "art/family/poses.h"
#include "engine/animation/animator.h"

namespace Hometide::Art {

/// A world point, or an object that is followed as it moves.
class Target {
public:
  Target(Vec3 point) : _point(point) {}

  Target(Object& followed) : _point(followed.Position()), _followed(&followed) {}

  /// Where it was last seen, if the object is gone.
  Vec3 Position() {
    if (_followed) _point = _followed->Position();
    return _point;
  }

private:
  Vec3 _point;
  Handle<Object> _followed;
};

/// One of the family, in metres, standing on its object's origin and facing +z. Left alone, a person
/// breathes and blinks.
///
///     Person& girl = AddPerson(room, {.who = Who::Girl, .outfit = level}, {0, 0, 1}, kFacingCamera);
///     girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(ball);
class Person : public Component {
public:
  /// Fills in an empty object; `AddPerson` makes one.
  static Person& AddTo(Object& root, const Look& look);

  explicit Person(const Look& look) : _look(look) {}

  /// A looping pose that is already playing just goes on.
  Person& Play(Pose pose, float fadeSeconds = 0.2f);
  /// Sits down at once on a seat whose top is at this world point.
  Person& SitOn(Vec3 seat, Pose pose = Pose::Sit);
  Person& SetMood(Mood mood, float seconds = 0.2f);
  Person& SetHand(Side side, HandPose pose, float seconds = 0.12f);

  /// Eases the head and eyes toward the target, until told otherwise.
  Person& LookAt(Target target, float weight = 1);
  Person& LookAhead();

  /// Puts the hand's grip on the target, or as near as the arm allows, until it is released. The weight mixes
  /// that with the pose. `HandRotation` makes a rotation; without one the hand goes with the forearm.
  Person& Reach(Side side, Target target, float weight = 1, std::optional<Quat> rotation = {});
  Person& Release(Side side);

  const Physique& Measurements() const { return PhysiqueOf(_look.who); }

  Object& GetBone(Bone bone) const { return *_bones[static_cast<int>(bone)]; }

  Hand& GetHand(Side side) const { return *_arms[static_cast<int>(side)].hand; }

  /// The parent for what a hand holds.
  Object& Grip(Side side) const { return GetHand(side).Grip(); }

  Head& GetHead() const { return *_head; }

  /// It has a state for each `Pose`, the limbs "LeftHand", "RightHand", "LeftFoot" and "RightFoot", and a
  /// look-at chain. A game may add states and drive the IK itself, in place of `LookAt` and `Reach`.
  Animator& GetAnimator() const { return *_animator; }

protected:
  void OnLateFrame() override;

private:
  struct Arm {
    Handle<Hand> hand;
    std::optional<Target> target;
    float weight = 0;
    std::optional<Quat> rotation;
    Quat lastRotation = kNoRotation;
  };

  void AddSkeleton();
  void AddBody();
  void AddAnimator();
  void SetIkGoals();
  TwoBoneIk& ArmIk(Side side) const;

  Look _look;
  std::vector<Handle<Object>> _bones;
  std::array<Arm, 2> _arms;
  Handle<Head> _head;
  Handle<SkinnedMeshRenderer> _bottom;
  Handle<Animator> _animator;
  std::optional<Target> _lookTarget;
  std::optional<Vec3> _lookPoint;  // trails the target
  float _lookWeight = 0;
};

/// The yaw at which a person faces a camera that looks along +z.
inline constexpr float kFacingCamera = 180;

Person& AddPerson(Object& parent, const Look& look = {}, Vec3 position = kZero, float yaw = 0);
/// The same at the top level of the scene.
Person& AddPerson(const Look& look = {}, Vec3 position = kZero, float yaw = 0);

}  // namespace Hometide::Art
