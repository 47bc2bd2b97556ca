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
#include "minigames/household/dishwasher/camera_controller.h"
#include "minigames/household/dishwasher/dish_controller.h"
#include "minigames/household/dishwasher/event_manager.h"
#include "minigames/household/dishwasher/game_manager.h"
#include "minigames/household/dishwasher/machine.h"
#include "minigames/household/dishwasher/props.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Dishwasher {

using namespace Art;

namespace {

constexpr Vec3 kMatCenter{0, kCounterTop + 0.004f, 0.33f};
constexpr Vec3 kCupOnOpenDoor{0, 0.14f, -0.45f};

/// By `CameraType`.
constexpr View kViews[] = {{.lookAt = {-0.26f, 0.68f, -0.3f}, .width = 1.7f, .pitch = 26},
                           {.lookAt = {0, 0.9f, 0.02f}, .width = 1.0f, .pitch = 62},
                           {.lookAt = {0, 0.6f, 0.1f}, .width = 0.95f, .pitch = 12},
                           {.lookAt = {0, 1.05f, 0.36f}, .width = 1.02f, .pitch = 38}};

/// Where the `index`th of `count` dishes stands on the mat.
Vec3 PlaceOnMat(int index, int count) {
  const int columns = count <= 4 ? 2 : count <= 6 ? 3 : 4;
  const int rows = (count + columns - 1) / columns;
  const int row = index / columns;
  const int inRow = std::min(columns, count - row * columns);
  const Vec2 cell = Vec2(index % columns, row) - Vec2(inRow - 1, rows - 1) / 2.0f;
  const Vec2 offset = cell * Vec2(columns == 4 ? 0.218f : 0.28f, rows == 3 ? 0.225f : 0.28f);
  return kMatCenter + Vec3(offset.x, 0.004f, offset.y);
}

void BuildDirtyDishes(Object& dishes, const Level& level) {
  dishes.name = "DirtyDishes";
  const MaterialRef dirt = Material::Create("dishwasher_dirt");
  dirt->SetFinish(Finishes::kPlastic);
  const int count = static_cast<int>(level.dishes.size());
  for (int i = 0; i < count; ++i) {
    const DishType type = level.dishes[i];
    const Model model = DishModel(type);
    Object& object =
        Place(dishes, fmt::format("{}_{}", NameOf(type), i), model, PlaceOnMat(i, count)).SetTag("Dish");
    object.Add<BoxCollider>(glm::max(model.Bounds().Size(), Vec3(0.16f, 0.06f, 0.16f)),
                            model.Bounds().Center());
    object.Add<RigidBody>().isKinematic = true;
    auto& dish = object.Add<Dish>();
    dish.dishType = type;
    dish.finalRotation = SeatedRotation(type);
    dish.stains = object.AddChild("Stains");
    dish.stains->Add<MeshRenderer>(ToMesh(Stains(type, level.mess)), dirt).castShadows = false;
  }
  dishes.Add<DishController>().dirtMaterial = dirt;
}

void BuildKitchen(const Level& level) {
  constexpr float kWall = 0.78f;
  const Theme& theme = RoomTheme(level.kitchen);
  const Vec3 wall{0, 0, kWall - kWallZ};
  Object& room = Place("Kitchen",
                       RoomShell(Tiled(Tiles(theme.wall, kCream), 0.34f),
                                 Tiled(Checks(kCream, Lighter(theme.wall, 0.2f)), 0.5f)),
                       wall);
  for (const float side : {-1.0f, 1.0f}) {
    Place(room, "Counter", Props::Counter({1, kCounterTop, 0.76f}, theme.furniture),
          Vec3(side * 0.98f, 0, 0.4f) - wall);
  }
  Object& window = Place("Window", Props::Window({0.62f, 0.56f}, theme.accent), {0, 1.58f, kWall});
  // Seen from above, its shadow would lie across the dishes.
  for (const auto& part : window.GetAllInChildren<Renderer>()) part->castShadows = false;
  Place("Clock", Props::Clock(theme.accent), {-0.82f, 1.62f, kWall});
  Place("Fruit", Props::FruitBowl(theme.accent).Grounded().WithDetail(0.6f), {-0.8f, kCounterTop, 0.5f});
  Place("Mat", Mat(level.mat, {0.92f, 0.72f}), kMatCenter);
}

void AddCameras() {
  Object& camera = AddStage(kViews[0]).object();
  camera.Require<Camera>().nearClip = 1;
  camera.Add<CameraBlender>(0.55f);
  auto& controller = NewObject("CameraController").Add<CameraController>();
  for (size_t i = 0; i < controller.rigs.size(); ++i)
    controller.rigs[i] = AddCameraRig(kViews[i]).SetActive(i == 0);
}

DetergentBox& AddDetergent() {
  const Vec3 away{1.3f, 0.6f, -0.45f};
  const Vec3 pouring = kCupOnOpenDoor + Vec3(0.15f, 0.36f, 0);
  const Vec3 tipped{0, 0, 105};
  Object& carton = Place("Detergent", DetergentCarton(), away);
  carton.Add<Animator>()
      .AddState(Clip("DetergentFront", 0.6f)
                    .Position("", {{0, away}, {0.6f, pouring}})
                    .Rotation("", {{0.2f, kZero}, {0.6f, tipped * 0.5f}}))
      .AddState(Clip("DetergentTap", 0.45f)
                    .Position("", {{0, pouring}})
                    .Rotation("", {{0, tipped * 0.8f}, {0.1f, tipped * 1.1f}, {0.45f, tipped * 0.5f}}))
      .AddState(Clip("DetergentBack", 0.4f)
                    .Position("", {{0, pouring}, {0.4f, away}})
                    .Rotation("", {{0, tipped * 0.5f}, {0.4f, kZero}}));

  auto& box = carton.Add<DetergentBox>();
  box.detergentParticleSystem =
      NewObject("Powder", kCupOnOpenDoor + kUp * 0.27f)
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
  const int count = static_cast<int>(level.dishes.size());
  for (int i = 0; i < count; ++i) Place(clean, "Dish", DishModel(level.dishes[i]), PlaceOnMat(i, count));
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

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  InputManager::AddToScene();
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), CreateLevel).level;
  BuildKitchen(level);
  AddCameras();

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.insideCameraDuration = 2.8f;
  game.detergentBox = AddDetergent();
  game.cleanDishHolder = AddCleanDishes(level);

  Person& girl = AddPerson({.who = Who::Girl, .outfit = level.kitchen}, {-0.78f, 0, -0.5f}, 155);
  girl.LookAt(kCupOnOpenDoor + Vec3(0, 0.5f, -0.5f));
  NewObject("EventManager").Add<EventManager>().onDetergentProcessEnded.Add(&girl, [&girl] {
    girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAhead();
  });
}

}  // namespace Hometide::Dishwasher
