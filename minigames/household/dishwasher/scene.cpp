#include "minigames/household/dishwasher/scene.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/household/dishwasher/camera_controller.h"
#include "minigames/household/dishwasher/dish_controller.h"
#include "minigames/household/dishwasher/event_manager.h"
#include "minigames/household/dishwasher/game_manager.h"
#include "minigames/household/dishwasher/machine.h"
#include "minigames/household/dishwasher/mat_layout.h"
#include "minigames/household/dishwasher/props.h"
#include "minigames/household/dishwasher/resting_shadow.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/helping_hand.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Dishwasher {

using namespace Art;

namespace {

constexpr Vec3 kMatCenter{0, kCounterTop + 0.004f, 0.33f};
constexpr Vec3 kOnMat = kMatCenter + Vec3(0, 0.004f, 0);
constexpr Vec3 kCupOnOpenDoor{0, 0.14f, -0.45f};

/// By `CameraType`.
constexpr View kViews[] = {{.lookAt = {-0.34f, 0.9f, -0.32f}, .width = 1.74f, .pitch = 24},
                           {.lookAt = {0, 0.86f, -0.06f}, .width = 0.92f, .pitch = 54},
                           {.lookAt = {0, 0.6f, 0.1f}, .width = 0.95f, .pitch = 12},
                           {.lookAt = {0, 1.05f, 0.36f}, .width = 1.02f, .pitch = 38}};

void BuildDirtyDishes(Object& dishes, const Level& level) {
  dishes.name = "DirtyDishes";
  const MaterialRef dirt = Material::Create("dishwasher_dirt");
  dirt->SetFinish(Finishes::kPlastic);
  const std::vector<Vec3> positions = LayOnMat(level.dishes, kOnMat).positions;
  for (int i = 0; i < static_cast<int>(level.dishes.size()); ++i) {
    const DishType type = level.dishes[i];
    const Model model = HeldDish(type);
    const Vec3 middle = positions[i] + kUp * MiddleHeight(type);
    Object& object = Place(dishes, fmt::format("{}_{}", NameOf(type), i), model, middle).SetTag("Dish");
    object.Add<BoxCollider>(Footprint(type), model.Bounds().Center());
    object.Add<RigidBody>().isKinematic = true;
    auto& dish = object.Add<Dish>();
    dish.dishType = type;
    dish.finalRotation = SeatedRotation(type);
    dish.stains = object.AddChild("Stains");
    dish.stains->Add<MeshRenderer>(ToMesh(Stains(type, level.meal)), dirt).castShadows = false;
    const Vec3 size = model.Bounds().Size();
    Place(dishes, "Shadow",
          Model().Shadow(WithY(model.Bounds().Center(), model.Bounds().min.y), Vec2(size.x, size.z) * 0.58f,
                         0.8f),
          middle)
        .Add<RestingShadow>()
        .dish = object;
  }
  dishes.Add<DishController>().dirtMaterial = dirt;
}

void BuildKitchen(const Level& level) {
  constexpr float kWall = 0.78f;
  const Theme& theme = RoomTheme(level.kitchen);
  const Vec3 wall{0, 0, kWall - kWallZ};
  const int style = level.kitchen % 5;
  // Each kitchen has its own wall, floor and things on the wall, as well as its own colours.
  Object& room =
      Place("Kitchen", RoomShell(KitchenWall(theme.wall, style), KitchenFloor(theme, style)), wall);
  for (const float side : {-1.0f, 1.0f}) {
    Place(room, "Counter", Props::Counter({1, kCounterTop, 0.76f}, theme.furniture),
          Vec3(side * 0.98f, 0, 0.4f) - wall);
  }
  // Seen from above, what hangs on the wall would cast its shadow across the dishes.
  const auto hang = [](Object& thing) {
    for (const auto& part : thing.GetAllInChildren<Renderer>()) part->castShadows = false;
  };
  // All of it hangs low, between the counter and the strip where the opening card shows.
  switch (style) {
    case 1:
      hang(Place("Cupboard", Props::WallCupboard({0.9f, 0.3f, 0.26f}, theme.furniture), {0, 1.2f, kWall}));
      break;
    case 2:
      hang(Place("Shelf", Props::Shelf(0.8f, kCream, 0.18f), {0, 1.12f, kWall}));
      for (int i = 0; i < 3; ++i) {
        hang(Place("Jar", Props::Jar(ToyColor(i + 1), kCream).Grounded(),
                   {(i - 1) * 0.26f, 1.12f, kWall - 0.1f}, kZero, 0.9f));
      }
      break;
    case 3: hang(Place("Picture", Props::PictureFrame("🍓", 0.3f, kWhite), {0, 1.2f, kWall})); break;
    default: hang(Place("Window", Props::Window({0.62f, 0.34f}, theme.accent), {0, 1.2f, kWall}));
  }
  Place("Clock", Props::Clock(theme.accent), {style == 1 ? 0.82f : -0.82f, 1.17f, kWall});
  // Higher up, where the view of the girl with the soap shows the wall above the shelves, a string of flags.
  hang(Place("Bunting", Props::Bunting(2.4f, 0.14f).WithDetail(0.5f), {0, 1.68f, kWall - 0.02f}));
  // Each kitchen has its own things on the counter and on the floor.
  const auto [onCounter, counterScale] = [&]() -> std::pair<Model, float> {
    switch (level.kitchen % 5) {
      case 1: return {Props::Teapot(theme.accent), 1};
      case 2: return {Props::Plant(theme.accent), 0.6f};
      case 3: return {Props::FlowerVase(theme.accent, kYellow), 1};
      case 4: return {Props::Jar(kButter, theme.accent), 1.3f};
      default: return {Props::FruitBowl(theme.accent), 1};
    }
  }();
  Place("OnCounter", onCounter.Grounded().WithDetail(0.6f), {-0.6f, kCounterTop, 0.62f}, {0, 20, 0},
        counterScale);
  const auto [onFloor, floorScale] = [&]() -> std::pair<Model, float> {
    switch (level.kitchen % 5) {
      case 1: return {Props::Stool(theme.accent, 0.3f), 0.85f};
      case 2: return {Props::Teddy(kOak, theme.accent), 0.9f};
      case 3: return {Props::Plant(theme.accent), 0.7f};
      case 4: return {Props::Duck(), 2};
      default: return {Props::Ball(theme.accent), 0.8f};
    }
  }();
  Place("OnFloor", onFloor.Grounded().WithDetail(0.6f), {0.24f, 0, -1.3f}, {0, -30, 0}, floorScale);
  // And a toy left on the floor in front of the girl, so that a tall screen's lower edge is not bare floor.
  const auto [toy, toyScale] = [&]() -> std::pair<Model, float> {
    switch (level.kitchen % 5) {
      case 1: return {Props::Duck(), 2};
      case 2: return {Props::ToyBlock(theme.accent, "B"), 1.8f};
      case 3: return {Props::Ball(theme.accent), 0.8f};
      case 4: return {Props::Teddy(kOak, theme.accent), 0.9f};
      default: return {Props::StackingRings(), 1.7f};
    }
  }();
  Place("Toy", toy.Grounded().WithDetail(0.6f), {-0.8f, 0, -1.25f}, {0, 25, 0}, toyScale);
  // Where the girl stands, in front of the machine.
  Place("Rug", Props::Rug({1.3f, 0.7f}, Lighter(theme.accent, 0.35f)), {-0.42f, 0.002f, -0.55f});
  const MatLayout layout = LayOnMat(level.dishes, kMatCenter);
  Place("Mat", Mat(level.mat, layout.size), layout.center);
}

void AddCameras() {
  Object& camera = AddStage(kViews[0]).object();
  camera.Require<Camera>().nearClip = 1;
  camera.Add<CameraBlender>(0.55f);
  auto& controller = NewObject("CameraController").Add<CameraController>();
  for (size_t i = 0; i < controller.rigs.size(); ++i)
    controller.rigs[i] = AddCameraRig(kViews[i]).SetActive(i == 0);
}

/// Where the girl watches from, and where she steps up to the open door to pour the soap.
constexpr Vec3 kGirlHome{-0.8f, 0, -0.3f};
constexpr Vec3 kGirlAtDoor{-0.55f, 0, -0.52f};
constexpr float kGirlYaw = 158;
constexpr float kStepSeconds = 0.6f;

DetergentBox& AddDetergent(Person& girl) {
  // The carton goes with her, in a frame that turns with the world and not with her.
  Object& holder = girl.object().AddChild("SoapHolder", kZero, {0, -kGirlYaw, 0});
  const Vec3 away = Euler({0, kGirlYaw, 0}) * Vec3(-0.19f, 0.33f, -0.03f);
  const Vec3 pouring = kCupOnOpenDoor + Vec3(-0.13f, 0.36f, -0.02f) - kGirlAtDoor;
  const Vec3 tipped{0, 0, -105};
  const Vec3 hanging{0, 0, -12};
  Object& carton = Place(holder, "Detergent", DetergentCarton(), away, hanging);
  carton.Add<Animator>()
      .AddState(Clip("DetergentFront", 0.6f)
                    .Position("", {{0, away}, {0.6f, pouring}})
                    .Rotation("", {{0, hanging}, {0.2f, kZero}, {0.6f, tipped * 0.5f}}))
      .AddState(Clip("DetergentTap", 0.45f)
                    .Position("", {{0, pouring}})
                    .Rotation("", {{0, tipped * 0.8f}, {0.1f, tipped * 1.1f}, {0.45f, tipped * 0.5f}}))
      .AddState(Clip("DetergentBack", 0.4f)
                    .Position("", {{0, pouring}, {0.4f, away}})
                    .Rotation("", {{0, tipped * 0.5f}, {0.4f, hanging}}));
  // Her hand holds the carton by its lower corner, away from the spout.
  girl.SetHand(Side::Left, HandPose::Grip, 0).Reach(Side::Left, carton.AddChild("Grip", {-0.1f, -0.09f, 0}));

  auto& box = carton.Add<DetergentBox>();
  box.detergentParticleSystem =
      NewObject("Powder", kCupOnOpenDoor + Vec3(0.01f, 0.25f, 0))
          .Add<ParticleSystem>(ParticleEffect{.duration = 0.25f,
                                              .rate = 220,
                                              .shape = ParticleEffect::Shape::Cone,
                                              .radius = 0.012f,
                                              .direction = kDown,
                                              .coneAngle = 14,
                                              .lifetime = {0.22f},
                                              .speed = {0.5f, 0.8f},
                                              .size = {0.014f, 0.026f},
                                              .colors = {kBlue, kPink, kViolet, kTeal},
                                              .gravityModifier = 0.45f});
  Object& canvas = Ui::AddCanvas("TapTexts");
  for (int i = 0; i < static_cast<int>(DetergentBox::kTaps); ++i) {
    Object& text = Ui::AddTitle(canvas, "Tap", "TAP!", {{(i - 1) * 320, 270}, {300, 120}, Anchor::kBottom},
                                Darker(ToyColor(i * 3), 0.3f))
                       .object();
    box.tapTexts.emplace_back(text.SetLocalEuler({0, 0, 8 - 8 * i}).SetActive(false));
  }
  box.tapCanvas = canvas;
  return box;
}

CleanDishHolder AddCleanDishes(const Level& level) {
  Object& clean = NewObject("CleanDishes").SetActive(false);
  const std::vector<Vec3> positions = LayOnMat(level.dishes, kOnMat).positions;
  for (size_t i = 0; i < positions.size(); ++i)
    Place(clean, "Dish", DishModel(level.dishes[i]).Grounded(), positions[i]);
  Object& smoke = NewObject("Smoke", kMatCenter + kUp * 0.08f).SetActive(false);
  for (const float x : {-0.22f, 0.22f}) {
    AddEffect(smoke, Effect::Puff, {x, 0, 0}, 0.4f).effect.playOnEnable = true;
    AddEffect(clean, Effect::Glitter, kMatCenter + Vec3(x, 0.1f, 0), 0.4f).effect.playOnEnable = true;
  }
  return {clean, smoke};
}

void CreateLevel(const Level& level) {
  Instantiate([&](Object& machine) { BuildMachine(machine, level); });
  Instantiate([&](Object& dishes) { BuildDirtyDishes(dishes, level); });
}

}  // namespace

/// Her hand, in the close view over the counter, in from the right edge: it holds each dish for as long as
/// it is carried, and on its short flight into the basket or back.
void AddHelpingHand(int outfit, EventManager& events) {
  constexpr float kHandScale = 1.2f;  // a child's hand, a little larger than life beside the toy dishes
  constexpr float kForEver = 3600;
  constexpr Vec3 kAbove = kUp * 0.02f;
  auto& helper = MiniGame::AddHelpingHand(
      outfit, kHandScale, {0.85f, 1.3f, -0.3f}, {0.8f, 0.3f, -0.4f},
      HandRotation(Side::Right, Normalized(Vec3(-0.15f, -0.35f, 1)), Normalized(Vec3(0.1f, -1, 0.3f))));
  events.onDishHeld.Add(&helper, [&helper, kAbove](const Object& dish, bool held) {
    helper.Hold(dish, held ? kForEver : DishController::kFlightSeconds, HandPose::Grip, kZero, kAbove);
  });
}

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  InputManager::AddToScene();
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), CreateLevel).level;
  BuildKitchen(level);
  AddCameras();

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.insideCameraDuration = 2.8f;
  game.cleanDishHolder = AddCleanDishes(level);

  // She watches the basket while it is loaded, steps up to pour the soap, and cheers when the machine starts.
  Person& girl = AddPerson({.who = Who::Girl, .outfit = level.kitchen}, kGirlHome, kGirlYaw);
  girl.LookAt(Vec3(0, 0.8f, -0.2f), 0.6f).SetMood(Mood::Smile);
  game.detergentBox = AddDetergent(girl);
  const auto step = [&girl](Vec3 to, std::function<void()> then) {
    girl.Play(Pose::Walk);
    TweenMove(girl.object(), to, kStepSeconds).OnComplete([&girl, then] {
      girl.Play(Pose::Idle);
      then();
    });
  };
  auto& events = NewObject("EventManager").Add<EventManager>();
  AddHelpingHand(level.kitchen, events);
  events.onDetergentProcessStarted.Add(&girl, [&girl, step] {
    girl.LookAt(kCupOnOpenDoor, 0.7f);
    step(kGirlAtDoor, [] {});
  });
  events.onDetergentProcessEnded.Add(&girl, [&girl, step] {
    step(kGirlHome,
         [&girl] { girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(Vec3(0, 0.8f, -0.2f), 0.5f); });
  });
  // While the camera looks in at the wash, her cheering hand would poke in at its edge.
  events.onCleanDirt.Add(&girl, [&girl] { girl.Play(Pose::Idle); });
  // The clean dishes come out on the counter where the result note will lie: the view swings back from the
  // close-up to the kitchen with her in it instead, in one move that ends with her smile clear of the note.
  events.onLevelCompleted.Add(&girl, [&girl] {
    girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(Camera::Main()->object(), 0.4f);
    CameraController::instance->SetVCameraActive(CameraType::Dishwasher);
    Object& eye = Camera::Main()->object();
    eye.Require<CameraBlender>().SetEnabled(false);
    const Object& kitchen = *CameraController::instance->rigs[static_cast<size_t>(CameraType::Dishwasher)];
    const Vec3 closeUp = eye.Position();
    const Quat closeUpTurn = eye.Rotation();
    // Where the slide would end is worked out from the kitchen's view.
    eye.SetPosition(kitchen.Position()).SetRotation(kitchen.Rotation());
    const Vec3 to = MiniGame::FaceClearOfResultPosition(girl);
    eye.SetPosition(closeUp).SetRotation(closeUpTurn);
    constexpr float kSwing = 0.9f;
    TweenMove(eye, to, kSwing).SetEase(Ease::InOutSine);
    TweenRotate(eye, kitchen.Rotation(), kSwing).SetEase(Ease::InOutSine);
  });
}

}  // namespace Hometide::Dishwasher
