#include "minigames/arcade/console/console.h"

#include "art/family/hand.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/render/light.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/console/hand_controller.h"
#include "minigames/arcade/console/world.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Gameboy {

using namespace Art;

namespace {

// The console is two of its own units wide, and its face is at z 0.
constexpr float kMetresPerUnit = 0.12f;
constexpr Vec3 kScreenCenter{0, 0.3f, -0.012f};
constexpr float kScreenSize = 1.7f;
constexpr int kScreenPixels = 512;
constexpr Vec3 kRightButton{0.56f, -0.92f, -0.02f};
constexpr View kView{
    .lookAt = {0, 1.05f, -0.9f}, .width = 2.62f * kMetresPerUnit, .pitch = 12, .fieldOfView = 44};

/// The rounded slab with the screen's frame and the two button rings, which every casing shares.
Model Slab(Color color) {
  Model body;
  body.Add(Extrude({0, 0.01f, 0.12f}, RoundedRectOutline({2.04f, 2.64f}, 0.36f), 0.24f, color, 0.09f));
  const float edge = kScreenSize / 2;
  const float y = kScreenCenter.y;
  body.Add(Pipe({{0, y + edge, -0.01f},
                 {edge, y + edge, -0.01f},
                 {edge, y - edge, -0.01f},
                 {-edge, y - edge, -0.01f},
                 {-edge, y + edge, -0.01f},
                 {0, y + edge, -0.01f}},
                0.055f, kCream, 0.11f));
  body.AddPair(Torus(WithZ(kRightButton, 0), 0.235f, 0.03f, Darker(color)).Turned({90, 0, 0}));
  return body;
}

/// A bear with the screen for a face.
Model Bear(Color color) {
  Model body = Slab(color);
  body.AddPair(Ellipsoid({0.66f, 1.36f, 0.13f}, {0.3f, 0.29f, 0.1f}, color))
      .AddPair(Ellipsoid({0.67f, 1.42f, 0.06f}, {0.16f, 0.14f, 0.05f}, kCream));
  body.Add(Ellipsoid({0, -0.93f, 0}, {0.24f, 0.19f, 0.06f}, kCream))
      .Add(Ellipsoid({0, -0.86f, -0.055f}, {0.075f, 0.052f, 0.035f}, kInk))
      .AddPair(Tube(
          {{0, -0.92f, -0.06f}, {0.025f, -0.985f, -0.056f}, {0.08f, -1, -0.052f}, {0.125f, -0.96f, -0.05f}},
          0.012f, kInk));
  return body.WithDetail(2.5f);
}

/// A bunny: long ears that lean apart, a pink nose, two teeth and whiskers.
Model Bunny(Color color) {
  Model body = Slab(color);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 root(side * 0.5f, 1.18f, 0.12f);
    const Vec3 tip(side * 0.84f, 1.66f, 0.12f);
    body.Add(Capsule(root, tip, 0.19f, color))
        .Add(Capsule(root + Vec3(side * 0.02f, 0.1f, -0.1f), tip + Vec3(0, -0.02f, -0.1f), 0.1f, kRose));
  }
  body.Add(Ellipsoid({0, -0.9f, 0}, {0.2f, 0.17f, 0.06f}, kCream))
      .Add(Ellipsoid({0, -0.84f, -0.055f}, {0.07f, 0.05f, 0.035f}, kPink))
      .AddPair(Box({0.028f, -0.97f, -0.05f}, {0.05f, 0.07f, 0.02f}, kWhite, 0.012f));
  // Drawn on rather than modelled: tubes this thin need a fine mesh.
  Artwork whiskers(512, 128);
  for (const float side : {-1.0f, 1.0f})
    for (const float rise : {-9.0f, 11.0f})
      whiskers.Line({{256 + side * 70, 60}, {256 + side * 150, 60 + rise}, {256 + side * 220, 58 + rise * 2}},
                    6, kInk);
  body.Sticker(whiskers, {0, -0.87f, -0.03f}, 0.75f);
  return body.WithDetail(2.5f);
}

/// A toy car seen from above: four tyres at its corners, headlamps on top and a grille at the bottom.
Model Car(Color color) {
  Model body = Slab(color);
  for (const float y : {0.92f, -0.86f}) {
    body.AddPair(Cylinder(kZero, 0.27f, 0.26f, kInk, 0.07f).Turned({0, 0, 90}).Moved({1.02f, y, 0.12f}))
        .AddPair(Cylinder(kZero, 0.12f, 0.08f, kCream, 0.03f).Turned({0, 0, 90}).Moved({1.15f, y, 0.12f}));
  }
  body.AddPair(Ellipsoid({0.58f, 1.33f, 0.06f}, {0.2f, 0.09f, 0.09f}, kButter))
      .AddPair(Ellipsoid({0.58f, 1.35f, 0.02f}, {0.1f, 0.045f, 0.06f}, kWhite))
      .Add(Box({0, -0.92f, -0.01f}, {0.5f, 0.3f, 0.06f}, Darker(color, 0.25f), 0.06f));
  for (int i = 0; i < 3; ++i)
    body.Add(Box({0, -1.0f + 0.08f * static_cast<float>(i), -0.045f}, {0.4f, 0.03f, 0.02f}, kCream, 0.012f));
  return body.WithDetail(2.5f);
}

Model Body(Casing casing, Color color) {
  switch (casing) {
    case Casing::Bunny: return Bunny(color);
    case Casing::Car: return Car(color);
    case Casing::Bear: break;
  }
  return Bear(color);
}

/// A little wooden car for the racer's floor, a tenth of a metre wide like the blocks.
Model ToyCar(Color color) {
  Model car(Box({0, 0.055f, 0}, {0.11f, 0.055f, 0.2f}, color, 0.025f));
  car.Add(Box({0, 0.1f, -0.015f}, {0.09f, 0.05f, 0.1f}, kCream, 0.022f))
      .Add(Box({0, 0.104f, -0.015f}, {0.094f, 0.032f, 0.07f}, Hex(0x9FE3F5), 0.012f));
  for (const float x : {-0.058f, 0.058f}) {
    for (const float z : {-0.062f, 0.062f}) {
      car.Add(Cylinder(kZero, 0.032f, 0.026f, kInk, 0.01f).Turned({0, 0, 90}).Moved({x, 0.032f, z}))
          .Add(Cylinder(kZero, 0.013f, 0.03f, kWhite, 0.006f).Turned({0, 0, 90}).Moved({x, 0.032f, z}));
    }
  }
  return car;
}

/// A striped cone of the kind that marks out a road.
Model TrafficCone() {
  return Model(Box({0, 0.008f, 0}, {0.1f, 0.016f, 0.1f}, kOrange, 0.006f))
      .Add(Cone({0, 0.01f, 0}, {0, 0.15f, 0}, 0.04f, 0.012f, kOrange))
      .Add(Torus({0, 0.07f, 0}, 0.029f, 0.007f, kWhite));
}

/// A plush carrot for the bunny's floor.
Model Carrot() {
  Model carrot(Cone({0, 0.03f, -0.07f}, {0, 0.03f, 0.09f}, 0.03f, 0.006f, kOrange));
  for (const float turn : {-30.0f, 0.0f, 30.0f})
    carrot.Add(Ellipsoid({0, 0, -0.03f}, {0.012f, 0.012f, 0.035f}, kGreen)
                   .Turned({0, turn, 0})
                   .Moved({0, 0.03f, -0.1f}));
  return carrot;
}

/// Each game has its own room at home for its first level, is taken out to places that suit its worlds,
/// and comes back for its last level to another room of the house. Out of doors she sits on a blanket.
Model Room(Casing casing, int outing, int variant) {
  using RoomOf = Model (*)(int);
  static constexpr RoomOf kBear[] = {ChildRoom, Garden, SnowyGarden, Kitchen, HairCorner};
  // Not the park with the lamp post: from where she sits its pole rises out of the toy's top like an aerial.
  static constexpr RoomOf kBunny[] = {LivingRoom, FrontYard, PondPark, Beach, Kitchen};
  static constexpr RoomOf kCar[] = {Driveway, Beach, SnowyGarden, Garden, LivingRoom};
  const int place = (outing % kRoomVariants + kRoomVariants) % kRoomVariants;
  const RoomOf room = casing == Casing::Bunny ? kBunny[place]
                      : casing == Casing::Car ? kCar[place]
                                              : kBear[place];
  // The last place is played at bedtime: a window there looks out on the dark garden.
  const auto atBedtime = [&]() -> Model {
    if (room == static_cast<RoomOf>(Kitchen)) return Kitchen(variant, Props::Hour::Night);
    if (room == static_cast<RoomOf>(LivingRoom)) return LivingRoom(variant, Props::Hour::Night);
    if (room == static_cast<RoomOf>(HairCorner)) return HairCorner(variant, Props::Hour::Night);
    return room(variant);
  };
  Model model = place == kRoomVariants - 1 ? atBedtime() : room(variant);
  // A few of her toys lie on the floor just beyond her feet, between her hands on a tall screen: a car and a
  // cone by the racer, carrots by the bunny, a teddy, a duck or a ball by the bear.
  // By the bear, each of its five places has another toy: teddy, ball, duck, stacking rings, and a rocket at
  // bedtime to go with the night's rockets on the screen.
  const int toys = place >= 3 ? place : (variant + place) % 3;
  const Color color = ToyColor(variant + place);
  const Model first = casing == Casing::Car     ? ToyCar(color)
                      : casing == Casing::Bunny ? Carrot()
                      : toys == 0               ? Props::Teddy(kOak, color).Grounded()
                      : toys == 1               ? Props::Duck().Grounded()
                      : toys == 2               ? Props::Ball(color).Grounded()
                      : toys == 3               ? Props::StackingRings().Grounded()
                                                : Props::Rocket(color).Grounded();
  model.Add(first, {-0.2f, 0.02f, 0.42f}, {0, casing == Casing::Bear ? -25.0f : 35.0f, 0},
            casing == Casing::Bear ? 0.65f : 1.0f);
  if (casing == Casing::Car) {
    model.Add(TrafficCone(), {0.05f, 0.02f, 0.34f}).Add(TrafficCone(), {0.2f, 0.02f, 0.46f});
  } else {
    model
        .Add(casing == Casing::Bunny
                 ? Carrot()
                 : Props::ToyBlock(ToyColor(variant + place + 1), toys == 1 ? "B" : "A").Grounded(),
             {0.04f, 0.02f, 0.3f}, {0, casing == Casing::Bunny ? -50.0f : 25.0f, 0})
        .Add(Props::ToyBlock(ToyColor(variant + place + 2), toys == 1 ? "C" : "B").Grounded(),
             {0.19f, 0.02f, 0.42f}, {0, -15, 0});
  }
  const bool outdoors =
      room == Garden || room == FrontYard || room == Park || room == PondPark || room == Beach;
  if (!outdoors) return model;
  const Color check = RoomTheme(variant + 2).accent;
  return model.Add(Model().Add(Box({0, 0.012f, 0.7f}, {1.9f, 0.024f, 1.7f}, kWhite, 0.012f),
                               Tiled(Gingham(check), 0.5f, Mapping::Top), Finishes::kCloth));
}

Model ArrowButton(Color color, float angle) {
  const Outline arrow = Rounded({{0.13f, 0}, {-0.08f, 0.125f}, {-0.08f, -0.125f}}, 0.035f);
  return Model()
      .Add(Cylinder(kZero, 0.21f, 0.13f, color, 0.05f).Turned({90, 0, 0}))
      .Add(Extrude({0, 0, -0.065f}, arrow, 0.03f, kWhite).Turned({0, 0, angle}))
      .WithDetail(1.5f);
}

/// The fingers are behind the console, and the thumb comes down on the rim of that side's button.
SkinnedMeshRenderer& AddHand(Object& console, Side side, int outfit) {
  const Vec3 mirror(SignOf(side), 1, 1);
  const auto direction = [&](Vec3 local) { return Normalized(console.TransformDirection(local * mirror)); };
  Hand& hand = AddForearm(NewObject("Arm"), {.who = Who::Girl, .outfit = outfit}, side);
  hand.object().SetLocalScale(1.15f).SetRotation(
      HandRotation(side, direction({-0.35f, 1, 0.75f}), direction({-1, -0.35f, 0})));
  hand.SetPose(HandPose::Press, 0);
  hand.object().Translate(console.TransformPoint((kRightButton + Vec3(0.1f, -0.11f, -0.13f)) * mirror) -
                          hand.Fingertip(Finger::Thumb));
  hand.SetPose(HandPose::Hold, 0);
  hand.AimArmAt(console.TransformPoint(Vec3(0.95f, -4, -0.8f) * mirror));
  return hand.Skin();
}

/// The way daylight shines in the camera's frame: from its upper left, over its shoulder.
constexpr Vec3 kToViewer{0.42f, -0.46f, 0.78f};

Camera& AddScreen(Object& console, float viewSize) {
  auto& camera = NewObject("ScreenCamera", kBack * 10.0f).Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = viewSize / 2;
  camera.cullingMask = MaskOf({kScreenLayer});
  camera.clear = Camera::Clear::Color;
  camera.shadows = false;
  camera.target = RenderTexture::Create(kScreenPixels, kScreenPixels);

  auto& glass = console.AddChild("Screen", kScreenCenter).Add<SpriteRenderer>(nullptr, Vec2(kScreenSize));
  glass.SetMaterial(Material::Unlit(kWhite, camera.target, BlendMode::Opaque));
  glass.castShadows = false;
  return camera;
}

}  // namespace

void Console::Connect(ConsolePlayer& player) const {
  player.scoreText = scoreText;
  player.startText = startText;
  player.gameboyButton = rightButton;
  player.gameboyButtonPressPos = kRightButton + kForward * 0.05f;
}

Console AddConsole(const ConsoleLook& look) {
  constexpr Color kShells[] = {kPink, kTeal, kViolet, kOrange, kBlue};
  constexpr Color kButtons[] = {kTeal, kPink, kYellow, kViolet, kOrange};
  const int colors = look.variant % static_cast<int>(std::size(kShells));

  NewObject("Settings").Add<MiniGame::SceneSettings>();
  Camera& eye = AddStage(kView);
  eye.cullingMask = ~MaskOf({kScreenLayer});
  // The last place is played at bedtime, to go with the night worlds: the room is lit by warm lamps, dimmer,
  // from where the daylight would come, with the dusk blue in its shade.
  if (look.outing == kRoomVariants - 1) {
    RenderSettings::Current().ambientTint = Hex(0xB4AEEA);
    RenderSettings::Current().ambientIntensity *= 0.78f;
    auto& lamplight =
        eye.object().AddChild("Lamplight").SetLocalRotation(LookRotation(kToViewer)).Add<Light>();
    lamplight.settings.color = Hex(0xFFD6A0);
    lamplight.settings.intensity = 0.82f;
  }
  // Mostly hidden by the console, so meshed coarser than a room that fills the screen.
  Place("Room", Room(look.casing, look.outing, look.variant).WithDetail(0.6f));
  Object& console = Place("Console", Body(look.casing, kShells[colors]), kView.lookAt,
                          {kView.pitch + 5, 0, 0}, kMetresPerUnit);
  console.Translate(kDown * 0.1f * kMetresPerUnit);

  auto& hands = NewObject("HandController").Add<GameboyHandController>();
  hands.leftHand = AddHand(console, Side::Left, look.variant);
  hands.rightHand = AddHand(console, Side::Right, look.variant);

  Object& canvas = Ui::AddWorldCanvas(console, "Texts", kBack * 0.03f, 2, {2000, 2600});
  Object& prompt = Ui::AddTitle(canvas, "StartText", look.prompt, {{0, 680}, {1400, 190}}).object();
  TweenScale(prompt, 1.08f, 0.5f).SetLoops(kEndlessLoops, LoopType::Yoyo).SetRealTime();
  const auto addButton = [&](Side side) -> Object& {
    return Place(console, "Button", ArrowButton(kButtons[colors], look.arrowAngles[static_cast<int>(side)]),
                 WithX(kRightButton, kRightButton.x * SignOf(side)));
  };
  return {.screenCamera = AddScreen(console, look.viewSize),
          .leftButton = addButton(Side::Left),
          .rightButton = addButton(Side::Right),
          .canvas = canvas,
          .scoreText = Ui::AddTitle(canvas, "ScoreText", "0", {{-560, 955}, {460, 250}}),
          .startText = prompt};
}

}  // namespace Hometide::Gameboy
