#include "minigames/arcade/water_rings/scene.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/family/hand.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/sounds.h"
#include "art/ui/ui.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/arcade/water_rings/add_force_to_rings.h"
#include "minigames/arcade/water_rings/background_sound.h"
#include "minigames/arcade/water_rings/gravity.h"
#include "minigames/arcade/water_rings/hook.h"
#include "minigames/arcade/water_rings/hook_alignment_zone.h"
#include "minigames/arcade/water_rings/level_management.h"
#include "minigames/arcade/water_rings/props.h"
#include "minigames/arcade/water_rings/ring.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::WaterRing {

using namespace Art;

namespace {

constexpr float kWaterDrag = 1.2f;  // Per second.
constexpr float kWaterAngularDrag = 2.5f;
constexpr Vec3 kZoneSize{1.7f, 2.2f, 1};

void BuildRoom(int variant) {
  constexpr float y = -kBaseHeight;
  const Theme& theme = RoomTheme(variant);
  Place("Room", EmptyRoom(variant), {0, y - 3, -3}, kZero, 4);
  // Each toy stands on another table, between two things of its own.
  const Color cloth = Lighter(theme.accent, .3f);
  const Print top = variant % 4 == 2   ? Tiled(Gingham(cloth), 1.4f, Mapping::Top)
                    : variant % 4 == 3 ? Tiled(Planks(theme.floor), 3.2f, Mapping::Top)
                    : variant % 4 == 0 ? Tiled(Dots(Lighter(cloth, .5f), cloth), 1.6f, Mapping::Top)
                                       : Tiled(Checks(kCream, Lighter(cloth, .4f)), 1.8f, Mapping::Top);
  Place("Table", Model().Add(Box({0, y - .2f, -2}, {12, .4f, 11}, kWhite, .1f), top, Finishes::kFloor));
  Place("Bunting", Props::Bunting(2.2f, .2f), {0, 7.6f, 4.9f}, kZero, 3.6f);
  const auto put = [](const char* name, const Model& model, float side, float yaw, float scale) {
    Place(name, model.Grounded().WithDetail(0.6f), {side * 1.0f, y, -2.85f}, {0, yaw, 0}, scale);
  };
  switch (variant % 4) {
    case 2:  // The frog's pond: a duck and a letter block.
      put("Duck", Props::Duck(), -1, -40, 6.5f);
      put("Block", Props::ToyBlock(ToyColor(variant + 3)), 1, 25, 6.5f);
      break;
    case 3:  // The bear's honey and his friend.
      put("Honey", Props::Jar(kYellow, kOrange), -1, 0, 7);
      put("Teddy", Props::Teddy(kOak, kBlue), 1, -20, 3.4f);
      break;
    case 0:  // The cat's ball and its milk.
      put("Ball", Props::Ball(kPink), -1, 0, 4.5f);
      put("Milk", Props::Mug(kBlue, kWhite), 1, -30, 7);
      break;
    default:  // The rabbit's garden: flowers and a plant.
      put("Vase", Props::FlowerVase(kYellow, kPink), -1, 0, 3.4f);
      put("Plant", Props::Plant(theme.accent), 1, 0, 1.5f);
  }
}

void BuildTank(const Level& level) {
  constexpr float kWall = 2;
  Place("Case", ToyCase(level));
  Object& tank = Place("Tank", TankInside(level));
  // The case's pillars and top panel stand in front of the water's edges, and seen from the front they
  // hide a strip along them: the walls stand that much inside, so that a ring never slips behind them.
  constexpr Vec3 kInside = kTank - Vec3(0.4f, 0.3f, 0);
  for (const Vec3 side : {kLeft, kRight, kUp, kForward, kBack}) {
    const Vec3 size = glm::mix(kInside + 2 * kWall, Vec3(kWall), glm::abs(side));
    tank.Add<BoxCollider>(size, kUp * kInside.y / 2.0f + side * (kInside + kWall) / 2.0f).friction = 0;
  }
  for (const float side : {-1.0f, 1.0f}) {
    Object& bed = tank.AddChild("Bed").SetRotation(Euler(0, 0, side * kBedSlope));
    bed.Add<BoxCollider>(Vec3(2 * kTank.x, kWall, 2 * kWall), kDown * kWall / 2.0f).friction = 0;
  }
}

void AddHook(Vec2 foot, Color color) {
  Object& peg = Place("Peg", HookPeg(color), Vec3(foot, 0));
  const Vec3 middle = kUp * kHookHeight / 2.0f;
  peg.Add<CapsuleCollider>(kHookRadius, kHookHeight + 2 * kHookRadius, middle).friction = 0;
  // Round and slippery, so that a ring which misses the peg does not settle on its foot.
  for (const float turn : {0.0f, 90.0f}) {
    auto& bar = peg.AddChild("Foot")
                    .SetRotation(Euler(0, turn, 0))
                    .Add<CapsuleCollider>(kHookRadius, turn == 0 ? kTank.z : 3.2f * kHookFootRadius);
    bar.axis = ColliderAxis::Z;
    bar.friction = 0;
  }

  Object& trigger = peg.AddChild("Hook", middle);
  trigger.Add<CapsuleCollider>(kHookRadius / 2, kHookHeight).isTrigger = true;
  trigger.Add<Hook>().onRingCounted +=
      [](Object& ring) { PlayEffect(Effect::Sparkle, ring.Position() + kBack * kTank.z, 1.2f); };

  Object& zone = peg.AddChild("Zone", kUp * (kHookHeight + 0.1f));
  zone.Add<BoxCollider>(kZoneSize, kUp * (kZoneSize.y / 2 - 0.3f)).isTrigger = true;
  zone.Add<HookAlignmentZone>();
}

/// Each level starts from another colour of the set, and leaves out its toy's own, so that no ring
/// blends into the shell.
RigidBody& AddRing(int index, int variant, Color shell) {
  constexpr int kSegments = 8;
  constexpr float kSegmentLength = 2 * kPi * kRingRadius / kSegments + 2 * kRingTube;
  std::vector<Color> colors;
  for (const Color color : {kRed, kYellow, kViolet, kOrange, kPink, kGreen, kBlue})
    if (color != shell) colors.push_back(color);
  const int column = index % 3 - 1;
  const int layer = index / 3;
  Object& ring = Place("Ring", Ring(), {1.0f * column + 0.07f * layer, 0.65f + 0.22f * layer, 0});
  Tint(ring, colors[static_cast<size_t>(index + layer + 2 * variant) % colors.size()]);
  for (int i = 0; i < kSegments; ++i) {
    const Quat turn = Euler(0, 360.0f * i / kSegments, 0);
    auto& segment = ring.AddChild("Segment", turn * kRight * kRingRadius)
                        .SetRotation(turn)
                        .Add<CapsuleCollider>(kRingTube, kSegmentLength);
    segment.axis = ColliderAxis::Z;
    segment.friction = 0.05f;
  }
  ring.Add<CylinderCollider>(kRingRadius - kRingTube, kRingTube).isTrigger = true;
  auto& body = ring.Add<RigidBody>();
  body.mass = kRingMass;
  body.drag = kWaterDrag;
  body.angularDrag = kWaterAngularDrag;
  body.maxAngularVelocity = 9;
  return body;
}

ParticleSystem& AddJet(Object& button) {
  ParticleSystem& jet = AddEffect(button, Effect::Bubbles, kUp * 0.9f);
  ParticleEffect& bubbles = jet.effect;
  bubbles.looping = false;
  bubbles.rate = 0;
  bubbles.bursts = {{0, 14}, {0.06f, 10}};
  bubbles.radius = 0.15f;
  bubbles.coneAngle = 20;
  bubbles.speed = {2, 6.5f};
  bubbles.drag = 1.2f;
  bubbles.lifetime = {0.6f, 1.1f};
  bubbles.size = {0.1f, 0.28f};
  bubbles.colors = {kWhite};
  return jet;
}

/// The child's hands hold the toy by the lower corners of its base, the fingers round its sides and the
/// thumbs on its stars, which they press at each tap.
void AddHands(AddForceToRings& button, int outfit) {
  constexpr float kHandScale = 11;  // a child's hand on a toy that is four times life size, as the room is
  for (const Side side : {Side::Left, Side::Right}) {
    const Vec3 mirror(SignOf(side), 1, 1);
    Hand& hand = AddForearm(NewObject("Arm"), {.who = Who::Girl, .outfit = outfit}, side);
    hand.object()
        .SetLocalScale(kHandScale)
        .SetRotation(HandRotation(side, Normalized(Vec3(-0.35f, 1, 0.75f) * mirror),
                                  Normalized(Vec3(-1, -0.35f, 0) * mirror)));
    hand.SetPose(HandPose::Press, 0);
    hand.object().Translate(Vec3(1.45f, -0.72f, -0.96f) * mirror - hand.Fingertip(Finger::Thumb));
    hand.SetPose(HandPose::Hold, 0);
    hand.AimArmAt(Vec3(3.6f, -1, -8) * mirror);
    // Nearest of all, they are drawn first, so that the table and the base that they hide are never shaded.
    // Held up before the toy, in the light, they would cast only a faint smudge far below them, and nothing
    // stands between them and the light: neither shadow is worth the drawing.
    for (const auto& part : hand.object().GetAllInChildren<Renderer>()) {
      part->sortingOrder = -1;
      part->castShadows = false;
      part->receiveShadows = false;
    }
    button.thumbs.emplace_back(hand.Skin());
  }
}

AddForceToRings& AddButton(Color color) {
  Object& object = NewObject("Button", WithZ(kButtonPlace, 0));
  Place(object, "Cap", PushButton(color), kForward * kButtonPlace.z);
  auto& animator = object.Add<Animator>();
  animator.AddState(Clip("Idle", 1.2f).Loop().ScaleBy("Cap", {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}}))
      .AddState(Clip("Push", 0.2f).ScaleBy("Cap", {{0, 1}, {0.05f, {0.88f, 0.88f, 0.3f}}, {0.2f, 1}}))
      .Play("Idle");
  animator.AddTransition("Idle", "Push", 0).When(AddForceToRings::kPushed);
  animator.AddTransition("Push", "Idle", 0);
  auto& button = object.Add<AddForceToRings>();
  button.buttonAnim = animator;
  button.particleSystem = AddJet(object);
  return button;
}

LevelManagement& AddLevelManagement() {
  auto& level = NewObject("LevelManagement").Add<LevelManagement>();
  level.blueTorusSprite = {RingIcon(kBlue, false).ToTexture()};
  level.greenTorusSprite = {RingIcon(kGreen, true).ToTexture()};
  Object& area = Ui::AddSafeArea(Ui::AddCanvas("Rings"));
  for (int i = 0; i < LevelManagement::kRingsToWin; ++i) {
    level.checkmarks[i] =
        Ui::AddPicture(area, "Checkmark", level.blueTorusSprite, {{132 * (i - 1), 590}, {120, 120}});
  }
  return level;
}

void AddWaterSound() {
  Object& object = NewObject("BackgroundSound");
  auto& source = object.Add<AudioSource>();
  source.clip = WaterSound();
  source.loop = true;
  source.volume = 0.5f;
  object.Add<BackgroundSound>();
}

}  // namespace

void BuildScene(int index) {
  NewObject("Settings").Add<MiniGame::SceneSettings>().object().Add<Gravity>();
  const Level& level = Levels().at(index);
  AddStage({.lookAt = {0, 2.55f, 0}, .width = 5.9f, .pitch = 12});
  BuildRoom(index + 2);
  BuildTank(level);
  AddWaterSound();

  for (const Vec2 foot : level.hooks) AddHook(foot, level.shell);
  for (const Vec3 rock : level.rocks) {
    Object& object =
        Place("Rock", Rock(rock.z, Hex(0xA9A3B8), rock.x < 0 ? -1.0f : 1.0f), {rock.x, rock.y, 0});
    object.Add<SphereCollider>(rock.z).friction = 0;
    // Against the painted back of the tank, which takes no shadows, its own would only cost drawing.
    for (const auto& part : object.GetAllInChildren<Renderer>()) part->castShadows = false;
  }
  AddForceToRings& button = AddButton(level.button);
  // Sleeves of a colour that the toy's shell is not.
  constexpr int kOutfits[] = {2, 3, 4, 1};
  AddHands(button, kOutfits[index % std::size(kOutfits)]);
  for (int i = 0; i < level.ringCount; ++i)
    button.ringsInfluencedByPushing.emplace_back(AddRing(i, index, level.shell));

  Object& face = Place("Face", ToyFace(false), kFacePlace);
  AddLevelManagement().onCompleted.Add(&face, [&face] { SetModel(face, ToyFace(true)); });
}

}  // namespace Hometide::WaterRing
