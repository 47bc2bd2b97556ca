#include "minigames/hair/braiding/scene.h"

#include "art/effects.h"

#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/random.h"

#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"
#include "minigames/hair/braiding/drag_hint.h"
#include "minigames/hair/braiding/game_manager.h"
#include "minigames/hair/braiding/mirror_renderer.h"
#include "minigames/hair/braiding/props.h"
#include "minigames/hair/braiding/reference_image.h"
#include "minigames/hair/rope_common/move_with_rope.h"
#include "minigames/hair/rope_common/score_card.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Braiding {
namespace {

using namespace Art;

constexpr float kScale = 4;  // units in a metre
/// The middle of her head: where the camera heights that the rules name frame her.
constexpr Vec3 kHead{0, -1.2f, 0};
constexpr Vec3 kSeat = kHead + kDown * 2.44f;
constexpr float kStoolHeight = 0.3f;  // m
constexpr float kFloorY = kSeat.y - kStoolHeight * kScale;
constexpr float kWall = 3.4f;
/// Particles to a unit of strand. With many more, strands that merely lie together would score as a braid.
constexpr float kParticlesPerUnit = 44 / 2.6f;
/// A longer strand spaces them wider instead: every particle is vertex work on the drawing thread.
constexpr int kMostParticles = 44;
constexpr int kRootParticles = 4;  // held by the clips
constexpr float kRestZ = -1.1f;
constexpr float kMovementZ = -1.9f;
constexpr View kView{.lookAt = kHead + kDown * 0.45f, .width = 4.1f, .pitch = 10};
constexpr float kViewShift = 0.3f;
/// What she glances at on the wall: the room is scaled about a floor point below her at the wall.
constexpr Vec3 kWallFeatureAt{kWallFeature.x * kScale, kFloorY + kWallFeature.y* kScale, kWall - 0.2f};
/// Where the mother holds up the hand mirror at the end, seen from straight behind her.
constexpr Vec3 kMirrorGlass = kHead + Vec3(1.55f, -2.85f, 0.9f);
// The hand mirror draws only what can be seen in it.
constexpr const char* kFaceLayer = "Face";
constexpr const char* kBraidLayer = "Braid";

/// Goes where its parent swings it, but does not turn: the braid keeps its flat side to the camera.
class Unturned : public Component {
protected:
  void OnLateFrame() override { object().SetRotation(kNoRotation); }
};

/// Where each strand leaves the head, in head units.
std::vector<Vec3> StrandRoots(const Level& level) {
  if (level.strands.size() == 2 && level.fromCrown) return {{-0.16f, 0.44f, -1.04f}, {0.16f, 0.44f, -1.04f}};
  if (level.strands.size() == 2) return {{-0.22f, 0.1f, -1.07f}, {0.22f, 0.1f, -1.07f}};
  // Higher up, the back of her head leans forward, and the side strands sit nearer the middle.
  if (level.fromCrown) return {{-0.3f, 0.42f, -1.0f}, {0, 0.44f, -1.05f}, {0.3f, 0.42f, -1.0f}};
  return {{-0.34f, 0.1f, -1.04f}, {0, 0.1f, -1.09f}, {0.34f, 0.1f, -1.04f}};
}

Girl& AddGirl(const Level& level) {
  Place("Stool", Pouf(kStoolHeight, Lighter(RoomTheme(level.room + 4).accent, 0.25f)), WithY(kSeat, kFloorY),
        kZero, kScale);
  Person& person = AddPerson({.outfit = level.outfit, .hair = HairStyle::Cap, .hairColor = level.mainHair});
  person.object().SetLocalScale(kScale);
  person.SitOn(kSeat).LookAt(kWallFeatureAt, 0.3f);

  Object& head = person.GetHead().object();
  head.AddChild("CombedHair").Add<MeshRenderer>(CombedHair(), ScalpMaterial(level.mainHair));
  Place(head, "Curls", Curls(level.mainHair));
  Place(head, "TopBow", Bowtie(BowtieShape::Bow, level.strands.back().tie).WithDetail(0.7f),
        {0.5f, 1.2f, 0.25f}, {-15, 195, 25}, 1.4f);
  head.SetLayerRecursively(Layer(kFaceLayer));
  for (const char* garment : {"Top", "Trimmings"}) person.object().Find(garment)->SetLayer(kFaceLayer);

  const std::vector<Vec3> roots = StrandRoots(level);
  for (size_t i = 0; i < roots.size(); ++i) {
    const Vec3 at = roots[i] * Vec3(1.25f, 1, 1) + Vec3(0, 0.06f, -0.2f);
    const Model clip = Bowtie(level.clip, level.strands[i].tie).WithDetail(0.6f);
    Place(head, "Clip", clip, at, {12, at.x * -50, at.x * 40}, 0.8f).SetLayer(kBraidLayer);
  }

  Girl& girl = person.object().Add<Girl>();
  girl.person = &person;
  girl.hairStartPos = &head.AddChild("HairStart", WithX(roots[0], 0));
  girl.handleRestZone = &NewObject("HandleRestZone", {0, kSeat.y, kRestZ + 0.2f}, {0, 180, 0});
  girl.handleRestZone->AddChild("Strands", kForward * 0.2f).SetRotation(kNoRotation).Add<Unturned>();
  // Up at the wall, over to where her mother stands, and down to her lap.
  girl.StartLookingAbout({kWallFeatureAt + Vec3(-2.5f, 0.5f, 0), kHead + Vec3(4, -1.5f, -2),
                          kWallFeatureAt + Vec3(1.5f, -1.5f, 0), kWallFeatureAt});
  return girl;
}

RopeSolver& AddSolver(const Girl& girl) {
  RopeSolver& solver = NewObject("Solver").Add<RopeSolver>();
  solver.damping = 5;
  // The pull towards her back keeps a tight braid lying flat instead of rolling onto its edge.
  solver.gravity = {0, -6, 8};
  Object& back = NewObject("Back", kSeat + kUp * 0.5f);
  back.layer = HairHandle::kColliderLayer;
  solver.colliders = {&girl.person->GetHead().object().Add<SphereCollider>(1.0f, Vec3(0, 0.2f, -0.1f)),
                      &back.Add<BoxCollider>(Vec3(4, 4, 1.66f))};
  return solver;
}

void AddStrand(const Level& level, size_t index, const Girl& girl, RopeSolver& solver) {
  const Strand& strand = level.strands[index];
  const bool isPlait = level.strands.size() == 3;
  Object& head = girl.person->GetHead().object();
  const Vec3 root = head.TransformPoint(StrandRoots(level)[index]);
  const Vec3 end{root.x * 2, root.y - level.strandLength, kRestZ};
  const int particles =
      std::min(kMostParticles, static_cast<int>(std::lround(kParticlesPerUnit * level.strandLength)));

  Object& object = NewObject("Strand").SetLayer(kBraidLayer).SetParent(&girl.handleRestZone->Child(0));
  Rope& rope = object.Add<Rope>(
      solver,
      RopeBlueprint{.points = RopeBlueprint::Through({root, root + Vec3(0, -0.4f, -0.12f), end}, particles),
                    .radius = isPlait ? 0.105f : 0.125f,
                    .stretchCompliance = 0.0002f,
                    .bendCompliance = 0.0005f});
  for (int particle = 0; particle < kRootParticles; ++particle) rope.Attach(particle, head);
  RopeRenderer& renderer = object.Add<RopeRenderer>(StrandMaterial(level.mainHair, strand.hair));
  renderer.sides = 24;
  renderer.ringsPerSegment = 1;
  renderer.profile = StrandProfile;

  HairHandle& handle = object.AddChild("Handle", end).Add<HairHandle>(rope);
  Object& tip = object.AddChild("Tip");
  tip.Add<RopeGames::MoveWithRope>(rope, 1.0f).plug = &tip.AddChild("Upright");
  Object& upright = tip.Child(0);
  Place(upright, "Tuft", StrandTip(strand.hair), kZero, {90, 0, 0});
  handle.hairTie = &Place(upright, "HairTie", HairTie(strand.tie), kZero, {80, 0, 0});

  const BowtieShape shape =
      level.bowtieVariants[Random::Range(0, static_cast<int>(level.bowtieVariants.size()))];
  handle.bowtieTemplate = [model = Bowtie(shape, strand.tie).WithDetail(0.7f)](Object& bowtie) {
    Place(bowtie, "Model", model, kForward * 0.17f, {0, 180, 0}, 0.8f);
  };
  handle.bowtie = &Instantiate(handle.bowtieTemplate, &upright).SetLocalEuler({0, 180, 0}).SetActive(false);
  handle.bowtieParticles = &AddEffect(upright, Effect::Sparkle, kBack * 0.3f, 0.9f);
}

void LetStrandsShadeEachOther(Object& parent) {
  const std::vector<Handle<Rope>> ropes = parent.GetAllInChildren<Rope>();
  for (const auto& rope : ropes) {
    auto& neighbours = rope->object().Require<RopeRenderer>().neighbours = ropes;
    std::erase(neighbours, rope);
  }
}

/// The rotation in which a mirror shows `subject` to an eye.
Quat MirrorRotation(Vec3 mirror, Vec3 eye, Vec3 subject) {
  return LookRotation(Normalized(mirror - eye) + Normalized(mirror - subject));
}

void AddGlass(Object& mirror, float radius, float fieldOfView, LayerMask shown) {
  Camera& camera = mirror.AddChild("MirrorCamera").Add<Camera>();
  camera.SetEnabled(false);
  camera.fieldOfView = fieldOfView;
  camera.cullingMask = shown;
  camera.clear = Camera::Clear::Color;
  camera.background = Lighter(kSky, 0.55f);
  camera.shadows = false;
  MirrorRenderer& renderer = mirror.Add<MirrorRenderer>();
  renderer.mirrorCam = &camera;
  renderer.textureSize = {288, 288};
  renderer.glass = &mirror.AddChild("Glass").Add<MeshRenderer>(
      MirrorGlass(radius), Material::Unlit(kWhite, nullptr, BlendMode::Opaque));
}

/// The mirror comes round with the view, so that it stays where the player sees it beside her.
Vec3 MirrorGlassAt(const Level& level) { return kHead + Euler(0, level.viewYaw, 0) * (kMirrorGlass - kHead); }

void AddHandMirror(const Level& level, GameManager& game) {
  constexpr float kHandRadius = 0.55f;
  constexpr float kHandleLength = 0.85f;
  const Vec3 eye = game.cameraReferencePosition->Position();
  const Vec3 glass = MirrorGlassAt(level);
  const Vec3 gripToGlass = kUp * (kHandRadius + kHandleLength * 0.65f);
  // Held ahead of her, at her right: turned to it, she sees her face, and so does the player.
  const Quat rotation = MirrorRotation(glass, eye, kHead + Vec3(0.3f, -0.1f, 0.8f));
  game.mirrorHoldPosition =
      &NewObject("MirrorHoldPosition").SetPose(glass - rotation * gripToGlass, rotation);
  game.mirror = &NewObject("HandMirror").SetActive(false);
  AddGlass(Place(*game.mirror, "Frame", HandMirrorFrame(kHandRadius, kHandleLength, kViolet), gripToGlass),
           kHandRadius, 6, MaskOf({kFaceLayer, kBraidLayer}));
}

MommyHandsIK& AddHands() {
  constexpr float kHandScale = kScale * 1.45f;
  MommyHandsIK& hands = NewObject("MommyHands").Add<MommyHandsIK>();
  hands.AddArms(0, kHandScale);
  hands.rightElbow = {1, -0.45f, -0.3f};
  hands.bowtieParent =
      &hands.HandOn(Side::Right).Grip().AddChild("BowtieParent").SetLocalScale(1 / kHandScale);
  hands.mirrorParent =
      &hands.HandOn(Side::Right).Grip().AddChild("MirrorParent").SetLocalScale(1 / kHandScale);
  return hands;
}

void AddInterface(const Level& level, GameManager& game) {
  Object& canvas = Ui::AddCanvas("BraidingCanvas");
  game.scoreText = &RopeGames::AddScoreCard(canvas, {0, 70}, Anchor::kBottom);

  Object& holder = Ui::AddRect(canvas, "ReferenceImage");
  game.referenceImage = &holder;
  const Artwork snapshot = ReferencePicture(level);
  const auto slot = [&](const char* name, Vec2 position, float width, Vec2 anchor) {
    return &Ui::AddRect(holder, name, {position, snapshot.SizeAtWidth(width), anchor})
                .Require<RectTransform>();
  };
  ReferenceImage& reference = holder.Add<ReferenceImage>();
  reference.smallSlot = slot("SmallSlot", {-150, -440}, 250, Anchor::kTopRight);
  reference.largeSlot = slot("LargeSlot", {372, 390}, 326, Anchor::kCenter);
  reference.referenceImage = &Ui::AddPicture(holder, "Picture", {snapshot.ToTexture()}, {.size = {1, 1}});
  reference.referenceImage->raycastTarget = true;
  reference.referenceImage->object().Add<Button>();

  canvas.Add<DragHint>().hand = &Ui::AddTutorialHand(canvas).Require<Graphic>();
}

}  // namespace

void BuildScene() {
  NewObject("SceneSettings").Add<MiniGame::SceneSettings>();
  const Level& level = MiniGame::ChooseLevel(Levels());
  Validate(level);

  View view = kView;
  view.yaw = level.viewYaw;
  // She sits a little left of the middle: the goal card opens beside her head, on her right, clear of her
  // hair, and at the end the mirror has room there.
  view.lookAt += Euler(0, level.viewYaw, 0) * kRight * kViewShift;
  Camera& camera = AddStage(view);

  // On a screen taller than 9:16 the bunting comes down into the wall above her, which it would leave bare.
  const float taller = std::max(0.0f, Camera::kDesignAspect / camera.Aspect() - 1);
  const Object& room = Place("Room", DressingCorner(level.room, kBuntingHeight - 1.2f * taller),
                             {0, kFloorY, kWall - kWallZ * kScale}, kZero, kScale);
  // The room has its shade baked in; the shadow map is spent on the braid.
  for (const auto& part : room.GetAllInChildren<Renderer>()) part->castShadows = part->receiveShadows = false;

  GameManager& game = NewObject("GameManager").Add<GameManager>();
  game.stretchMultiplier = 0.3f;
  game.handlesFinalDistance = 0.56f;
  game.handlesInitialDistance = level.spread;
  game.handlesXMovementRange = level.reach;
  if (level.targetScore) game.targetScore2Hairs = game.targetScore3Hairs = *level.targetScore;
  game.girl = &AddGirl(level);
  game.mommyHands = &AddHands();
  game.hairRestZone = &NewObject("HairRestZone", kForward * kRestZ);
  game.hairMovementZone = &NewObject("HairMovementZone", kForward * kMovementZ);
  game.mommyHandsBowtiePosition = &NewObject("BowtiePosition", {1.8f, kFloorY - 0.6f, -3});
  // She brings the mirror up from lower down and nearer, turned a little toward the girl.
  const Quat round = Euler(0, level.viewYaw, 0);
  game.mommyHandsMirrorPosition = &NewObject("MirrorPosition", round * Vec3(1.9f, kFloorY - 0.8f, -2.8f))
                                       .SetRotation(round * Euler({0, -10, 0}));
  game.headLookAtPosition = &NewObject("HeadLookAt", MirrorGlassAt(level));
  game.cameraReferencePosition = &NewObject("CameraReference")
                                      .SetPose(camera.object().TransformPoint({0.1f, 0.1f, 0.5f}),
                                               camera.object().Rotation() * Euler({2.5f, 0, 0}));

  RopeSolver& solver = AddSolver(*game.girl);
  for (size_t i = 0; i < level.strands.size(); ++i) AddStrand(level, i, *game.girl, solver);
  LetStrandsShadeEachOther(*game.girl->handleRestZone);
  AddHandMirror(level, game);
  AddInterface(level, game);
}

}  // namespace Hometide::Braiding
