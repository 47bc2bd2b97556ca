#include "minigames/arcade/racer/scene.h"

#include "art/ui/ui.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/console/console.h"
#include "minigames/arcade/racer/car.h"
#include "minigames/arcade/racer/levels.h"
#include "minigames/arcade/racer/props.h"
#include "minigames/arcade/racer/road.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Gameboy::Racer {

using namespace Art;

namespace {

constexpr float kCarWidth = 0.84f;
constexpr float kRacerWidth = 0.86f;  // As wide as the lanes allow, beside the traffic.
constexpr Vec2 kCarCollider{0.5f, 0.95f};

void BuildVehicle(Object& van, const Vehicle& vehicle) {
  van.name = "Van";
  AddSprite(van, "Picture", Traffic(vehicle.kind, vehicle.color, vehicle.load), kCarWidth, kObstacleOrder);
  AddTrigger(van, "obstacle", kCarCollider);
  AddTrigger(van, "obstacleCounter", {8, 0.1f}, {0, 1.05f});
}

/// The line lies along the object's y, and is drawn a little short of it so that all of it shows.
void BuildFinishLine(Object& line) {
  line.name = "FinishLine";
  Object& picture = AddSprite(line, "Picture", Chequers(12), 0.62f, kObstacleOrder, kRight * 0.4f).object();
  // A flag at each end of the line, upright on the screen whichever way the line lies.
  for (const float end : {-1.0f, 1.0f}) {
    AddSprite(picture, "Flag", EmojiArt("🏁"), 0.7f, kObstacleOrder, {0, end * 1.95f, 0})
        .object()
        .SetLocalRotation(Euler(0, 0, 90));
  }
  TweenLocalMoveX(picture, -0.8f, 0.25f).From();
}

void BuildExplosion(Object& explosion) {
  explosion.name = "Explosion";
  TweenScale(AddSprite(explosion, "Bang", Bang(), 1.8f, kFrontOrder, kUp * 0.5f).object(), 0, 0.25f)
      .From()
      .SetEase(Ease::OutBack);
}

/// Covers that side's button and the thumb on it.
PointerEventListener& AddArrowButton(const Console& console, const char* name, float side) {
  return Ui::AddRect(console.canvas, name, {{side * 600, -960}, {760, 640}}).Add<PointerEventListener>();
}

Car& AddCar(const Console& console, const Level& level) {
  Object& object = NewObject("Car", {kLanes[0], 0, 0});
  object.Add<BoxCollider2D>(kCarCollider);
  auto& body = object.Add<RigidBody2D>();
  body.gravityScale = 0;
  body.freezeRotation = true;

  auto& car = object.Add<Car>();
  console.Connect(car);
  car.speed = level.speed;
  car.moveAmount = 0.885f;
  car.minXPos = -1;
  car.maxXPos = 1;
  car.swipeLeftButton = AddArrowButton(console, "LeftArrow", -1);
  car.swipeRightButton = AddArrowButton(console, "RightArrow", 1);
  car.gameboyLeftArrow = console.leftButton;
  car.gameboyRightArrow = console.rightButton;
  car.spriteRenderer =
      AddSprite(object, "Picture", RacingCar(level.car, level.number), kRacerWidth, kHeroOrder);
  car.crashedSprite = WreckedCar(level.car, level.number).ToTexture();
  car.finishLine = BuildFinishLine;
  car.explosionAnim = BuildExplosion;
  return car;
}

}  // namespace

void BuildScene() {
  const Level& level = MiniGame::ChooseLevel(Levels());
  const Console console = AddConsole({.casing = Casing::Car,
                                      .variant = static_cast<int>(level.land) + 2,
                                      .outing = static_cast<int>(&level - Levels().data()),
                                      .viewSize = kRoadTile,
                                      .prompt = "Tap to race!",
                                      .arrowAngles = {180, 0}});
  Car& car = AddCar(console, level);

  Object& rig = NewObject("CameraRig");
  console.screenCamera.object().SetParent(&rig);
  auto& follow = rig.Add<CameraFollow>();
  follow.objectToFollow = car.object();
  follow.offset = 1.95f;
  car.cameraFollow = follow;

  const Artwork picture = Road(level.land, level.road);
  SpriteRenderer& road = AddSprite(rig, "Road", picture, kRoadTile, kSkyOrder);
  road.SetTexture(picture.ToTexture(true));
  auto& scrolling = road.object().Add<ScrollingBackground>();
  // Faster than the vans come down, so that they seem to drive too: a screen's length a second at the top
  // speed.
  scrolling.scrollSpeed = level.speed / 200 * kRoadTile / kRoadTileLength;
  car.scrollingBackground = scrolling;

  auto& pool = NewObject("Traffic").Add<CarObstaclePooling>();
  pool.spawnRate = 0.5f;  // Much slower, and they would appear behind the car.
  pool.gapMin = level.gapMin;
  pool.gapMax = level.gapMax;
  for (const Vehicle& vehicle : level.traffic)
    pool.Templates.emplace_back([vehicle](Object& van) { BuildVehicle(van, vehicle); });
}

}  // namespace Hometide::Gameboy::Racer
