/*
 * Builds a person from a look as a tree of bone objects with skinned meshes, a head, two hands and
 * an animator that has a state for each pose. `AddTo` works in a fixed order, because the later
 * steps fetch bones that the first one creates. `LookAt` and `Reach` just store what is wanted;
 * `SetIkGoals`, called back by the animator, turns that into goals for the look-at chain and the
 * arms. `OnLateFrame` reads the solved bones to round the joints, shape the seated clothes and aim
 * the eyes, and keeps each hand's turn for the next solve.
 */
#include "art/family/person.h"

#include "art/family/body_mesh.h"
#include "art/family/shared_mesh.h"
#include "engine/core/time.h"

namespace Hometide::Art {
namespace {

constexpr Side kSides[] = {Side::Left, Side::Right};
constexpr float kLookSpeed = 9;         // share of the way left, per second
constexpr float kLookFadeSpeed = 3.5f;  // weight per second

struct BodyLayer {
  BodyPart part;
  const char* name;
  Finish finish;
};

constexpr BodyLayer kBodyLayers[] = {{BodyPart::Skin, "Limbs", Finishes::kSkin},
                                     {BodyPart::Top, "Top", Finishes::kCloth},
                                     {BodyPart::Trimmings, "Trimmings", Finishes::kCloth},
                                     {BodyPart::Bottom, "Bottom", Finishes::kCloth},
                                     {BodyPart::Shoes, "Shoes", Finishes::kPlastic}};

// Indexed by the value of `Who`, so the names have to stand in its order.
std::string ObjectName(Who who) {
  constexpr const char* kNames[] = {"Girl", "Mother", "Father"};
  return kNames[static_cast<int>(who)];
}

}  // namespace

Person& Person::AddTo(Object& root, const Look& look) {
  Person& person = root.Add<Person>(look);
  const Physique& body = person.Measurements();
  person.AddSkeleton();
  person.AddBody();
  // The head bone lies at the neck, where the head turns. This child marks the head's centre,
  // 0.175 m higher for the girl, and its scale lets the head be modelled in units of its own
  // radius.
  Object& headCenter = person.GetBone(Bone::Head).AddChild("HeadCenter", kUp * (body.headY - body.neckY));
  person._head = &Head::AddTo(headCenter.SetLocalScale(body.headSize), look);
  for (const Side side : kSides) {
    person._arms[static_cast<int>(side)].hand =
        &Hand::AddTo(person.GetBone(ArmOf(side).hand), look, side, false);
  }
  person.AddAnimator();
  return person;
}

// Relies on `Bone` listing parents first: `GetBone` can find a parent because it was pushed
// earlier. The hips, being their own parent, hang on the person's object instead. As no bone is
// turned at rest, an offset is a plain difference: the girl's forearm is at 0.555 m and her upper
// arm at 0.705 m, which gives -0.15 m.
void Person::AddSkeleton() {
  const Physique& body = Measurements();
  for (int index = 0; index < kBoneCount; ++index) {
    const Bone bone = static_cast<Bone>(index);
    const bool isRoot = bone == Bone::Hips;
    const Vec3 offset = body.RestPosition(bone) - (isRoot ? kZero : body.RestPosition(ParentOf(bone)));
    _bones.push_back(
        &(isRoot ? object() : GetBone(ParentOf(bone))).AddChild(std::string(NameOf(bone)), offset));
  }
}

void Person::AddBody() {
  for (const BodyLayer& layer : kBodyLayers) {
    // The mesh is lazy and may be baked after this loop has ended, so the look and the part are
    // captured by value.
    const auto bake = [look = _look, part = layer.part] { return BodyMesh(look, part); };
    // People with equal keys share one mesh. A field of the look that alters the body has to be
    // among the keys, or two different bodies would get the same mesh.
    const MeshRef mesh =
        SharedMesh("body", bake, {kSeatedShape}, layer.part, _look.who, _look.outfit, _look.closeUp);
    auto& renderer =
        object().AddChild(layer.name).Add<SkinnedMeshRenderer>(mesh, Material::Toy(layer.finish));
    // The bones are in the order of `Bone`, the numbers by which `ChainWeights` names them.
    renderer.SetBones(_bones);
    if (layer.part == BodyPart::Bottom) _bottom = &renderer;
  }
}

void Person::AddAnimator() {
  Animator& animator = object().Add<Animator>();
  _animator = &animator;
  for (int pose = 0; pose < kPoseCount; ++pose) animator.AddState(ClipOf(_look.who, static_cast<Pose>(pose)));
  // These two clips do not loop, so they need a way back to `Idle`.
  for (const Pose once : {Pose::Jump, Pose::Throw}) animator.AddTransition(NameOf(once), NameOf(Pose::Idle));

  for (const Side side : kSides) {
    const ArmBones arm = ArmOf(side);
    const LegBones leg = LegOf(side);
    // The limb is named after its hand, which is how `ArmIk` finds it again. Its elbow points
    // outward, down and a little back.
    animator
        .AddLimb(std::string(NameOf(arm.hand)), GetBone(arm.upperArm), GetBone(arm.forearm),
                 GetBone(arm.hand))
        .bendDirection = Normalized(Vec3(SignOf(side) * 0.7f, -0.7f, -0.45f));
    animator.AddLimb(std::string(NameOf(leg.foot)), GetBone(leg.thigh), GetBone(leg.shin), GetBone(leg.foot))
        .bendDirection = kForward;
  }
  animator.lookAt.bones = {{.object = &GetBone(Bone::Chest), .share = 0.15f, .maxAngle = 12},
                           {.object = &GetBone(Bone::Head), .share = 0.7f, .maxAngle = 50}};
  animator.onIk.Add(this, [this] { SetIkGoals(); });

  // Each of the three starts elsewhere in the loop, so that they do not sway in step.
  animator.Play(NameOf(Pose::Idle), static_cast<int>(_look.who) * 0.37f);
  // Poses the bones at once, without moving time on, so that the person does not start in the rest
  // pose.
  animator.Advance(0);
}

// A jump or throw starts afresh even while it is playing, whereas a looping pose would jump back
// to its start if it were faded to again.
Person& Person::Play(Pose pose, float fadeSeconds) {
  const bool loops = pose != Pose::Jump && pose != Pose::Throw;
  if (!loops || _animator->CurrentState().name != NameOf(pose))
    _animator->CrossFade(NameOf(pose), fadeSeconds);
  return *this;
}

Person& Person::SitOn(Vec3 seat, Pose pose) {
  // Moves the whole person until the point at seat height above the origin, 0.183 m for the girl,
  // meets the seat. Her seated hips are a thigh's radius higher, at knee height.
  object().Translate(seat - object().TransformPoint(kUp * Measurements().SeatHeight()));
  Play(pose, 0);
  _animator->Advance(0);
  return *this;
}

Person& Person::SetMood(Mood mood, float seconds) {
  _head->SetMood(mood, seconds);
  return *this;
}

Person& Person::SetHand(Side side, HandPose pose, float seconds) {
  GetHand(side).SetPose(pose, seconds);
  return *this;
}

Person& Person::LookAt(Target target, float weight) {
  // With nothing watched yet the point starts on the target, and the weight does the easing.
  // Otherwise it stays where it is and glides over to the new target.
  if (!_lookPoint) _lookPoint = target.Position();
  _lookTarget = target;
  _lookWeight = weight;
  return *this;
}

Person& Person::LookAhead() {
  // The target is kept, so that the head turns back from it gradually; `SetIkGoals` drops it once
  // the weight is 0.
  _lookWeight = 0;
  return *this;
}

Person& Person::Reach(Side side, Target target, float weight, std::optional<Quat> rotation) {
  Arm& arm = _arms[static_cast<int>(side)];
  arm.target = target;
  arm.weight = weight;
  arm.rotation = rotation;
  return *this;
}

Person& Person::Release(Side side) {
  _arms[static_cast<int>(side)].target.reset();
  // The limb has to be told too: `SetIkGoals` skips an arm without a target and would leave its
  // last goal in place.
  ArmIk(side).Release();
  return *this;
}

TwoBoneIk& Person::ArmIk(Side side) const { return _animator->Limb(NameOf(ArmOf(side).hand)); }

void Person::SetIkGoals() {
  if (_lookTarget) {
    // Covers a share of the remaining way, so the point slows as it closes in: at 60 frames a
    // second it goes 15% of the way per frame.
    _lookPoint = Lerp(*_lookPoint, _lookTarget->Position(), kLookSpeed * Time::Delta());
    LookAtIk& look = _animator->lookAt;
    // The chain aims from the neck, and the eyes are higher.
    const Vec3 eyesAboveNeck =
        object().Up() * Distance(_head->object().Position(), GetBone(Bone::Head).Position());
    // Lowering the aim by the height of the eyes makes the neck's line parallel to theirs.
    // Something at eye level is then aimed at from the neck horizontally, and the head stays
    // level.
    look.Look(*_lookPoint - eyesAboveNeck,
              MoveTowards(look.weight, _lookWeight, kLookFadeSpeed * Time::Delta()));
    if (look.weight == 0 && _lookWeight == 0) {
      _lookTarget.reset();
      _lookPoint.reset();
    }
  }
  for (const Side side : kSides) {
    Arm& arm = _arms[static_cast<int>(side)];
    if (!arm.target) continue;
    // The solver places the wrist, but the target is meant for the grip. With a grip 0.1 m below
    // an unturned wrist, the wrist is sent to 0.1 m above the target.
    const Vec3 wristToGrip = Grip(side).LocalPosition() * object().WorldScale();
    // Without a wanted rotation the hand's turn follows from the solved arm, which is not known
    // yet, so the one stored by `OnLateFrame` stands in.
    const Quat rotation = arm.rotation.value_or(arm.lastRotation);
    ArmIk(side).Reach(arm.target->Position() - rotation * wristToGrip, arm.weight);
    ArmIk(side).Turn(rotation, arm.rotation ? arm.weight : 0);
  }
}

void Person::OnLateFrame() {
  // The joint bone and the one below it share a parent, so half the local rotation is half the
  // bend: a forearm bent by 90 degrees turns the elbow by 45.
  const auto turnHalfway = [&](Bone joint, Bone below) {
    GetBone(joint).SetLocalRotation(Slerp(kNoRotation, GetBone(below).LocalRotation(), 0.5f));
  };
  for (const Side side : kSides) {
    turnHalfway(ArmOf(side).elbow, ArmOf(side).forearm);
    turnHalfway(LegOf(side).knee, LegOf(side).shin);
    // Where the grip lies depends on how the solved hand is turned. Closing in halfway keeps that from
    // ringing.
    Arm& arm = _arms[static_cast<int>(side)];
    arm.lastRotation = Slerp(arm.lastRotation, Grip(side).Rotation(), 0.5f);
  }
  // How far forward a thigh points: 0 when it hangs straight down and 1 when it is level. Taking
  // the lesser of the two keeps a walking step, with one leg forward, from calling up the seated
  // shape.
  const auto raised = [&](Bone thigh) { return (GetBone(thigh).LocalRotation() * kDown).z; };
  _bottom->SetBlendShapeWeight(
      0, 100 * SmoothStep(0.4f, 0.95f, std::min(raised(Bone::LeftThigh), raised(Bone::RightThigh))));

  const LookAtIk& look = _animator->lookAt;
  // The eyes get the target itself, not the point that trails it, so they arrive before the head.
  // If a game drives the chain itself there is no target, and the chain's own position serves.
  const Vec3 watched = _lookTarget ? _lookTarget->Position() : look.position;
  _head->SetGaze(look.weight > 0.1f ? std::optional(watched) : std::nullopt);
}

Person& AddPerson(Object& parent, const Look& look, Vec3 position, float yaw) {
  return Person::AddTo(parent.AddChild(ObjectName(look.who), position, {0, yaw, 0}), look);
}

Person& AddPerson(const Look& look, Vec3 position, float yaw) {
  return Person::AddTo(NewObject(ObjectName(look.who), position, {0, yaw, 0}), look);
}

}  // namespace Hometide::Art
