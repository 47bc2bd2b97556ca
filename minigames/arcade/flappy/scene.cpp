/*
 * Builds the flying game for the chosen level: console, land, bounds, bird and a pool of columns.
 * The carrier takes both bird and camera forward, while only the bird moves up and down, so the
 * view stays level. Movement drives the result through names set here: it fires the animator's
 * triggers, and the clips find the sprites "Wing" and "Bang" by name. The level's numbers go to
 * the bird and the pool after they are made, in place of their defaults.
 */
#include "minigames/arcade/flappy/scene.h"

#include "engine/animation/animator.h"
#include "minigames/arcade/console/console.h"
#include "minigames/arcade/flappy/column_pooling.h"
#include "minigames/arcade/flappy/levels.h"
#include "minigames/arcade/flappy/props.h"
#include "minigames/arcade/flappy/tilemap_parallax.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Gameboy::Flappy {
namespace {

constexpr float kViewSize = 5.8f;
constexpr float kGroundY = -2.2f;
constexpr float kCrayonWidth = 0.9f;
// Five times the width, like the 96 by 480 column pictures; the triggers are sized by it too.
constexpr float kCrayonLength = 4.5f;

Movement& AddBird(Object& carrier, const Level& level) {
  Object& bird = carrier.AddChild("Bird");
  AddSprite(bird, "Body", Bird(level.bird, level.hat), 1.15f, kHeroOrder, kUp * 0.08f);
  // The pivot sits at the shoulder, so the clips swing the wing about it and not about its middle.
  AddSprite(bird, "Wing", Wing(level.bird), 0.46f, kFrontOrder, {0.04f, -0.03f, 0}).pivot = {0.85f, 0.55f};
  AddSprite(bird, "Bang", Bang(), 1.6f, kGroundOrder).object().SetLocalScale(0);
  bird.Add<CircleCollider2D>(0.25f);
  bird.Add<RigidBody2D>().isKinematic = true;

  auto& animator = bird.Add<Animator>();
  animator
      .AddState(
          Clip("Glide", 0.5f).Loop().Rotation("Wing", {{0, kZero}, {0.25f, {0, 0, -25}}, {0.5f, kZero}}))
      .AddState(Clip("Fly", 0.25f).Rotation("Wing", {{0, {0, 0, -60}}, {0.1f, {0, 0, 60}}, {0.25f, kZero}}))
      .AddState(Clip("Death", 0.4f).Scale("Bang", {{0, 0}, {0.1f, 1}, {0.4f, 0}}))
      .Play("Glide");
  animator.AddTransition("Glide", "Fly", 0).When("fly");
  // Movement fires "flappyIdle" in every frame without a press, so without the exit time a flap
  // would be cut short at once.
  animator.AddTransition("Fly", "Glide", 0).When("flappyIdle").AfterExitTime();
  animator.AddTransition(kAnyState, "Death", 0).When("death");
  return bird.Add<Movement>();
}

void BuildColumn(Object& column, ColumnKind kind, Color color, float opening) {
  column.name = "Column";
  for (const float side : {-1.0f, 1.0f}) {
    // With an opening of 2.4 the middles lie at 3.45 above and below, and half a length of 2.25
    // puts the tips at 1.2, which leaves 2.4 between them.
    const float middle = side * (opening + kCrayonLength) / 2;
    AddSprite(column, "Crayon", Column(kind, color), kCrayonWidth, kObstacleOrder, kUp * middle).flipY =
        side > 0;
    AddTrigger(column, "tip", {kCrayonWidth * 0.3f, kCrayonLength}, {0, middle});
    // The wide trigger starts 0.55 behind the tip, where only the narrow one reaches, so the bird
    // may brush past the tapered corners.
    AddTrigger(column, "crayon", {kCrayonWidth * 0.85f, kCrayonLength}, {0, middle + side * 0.55f});
  }
  // Stands behind the column, whose half width is 0.45, so the point comes once the bird is nearly
  // through.
  AddTrigger(column, "score", {0.1f, opening + 1}, {0.6f, 0});
}

/// The bird stops half way to the marker, so the line is drawn there, and unrolls as it appears.
Object& AddFinishLine() {
  Object& finish = NewObject("FinishLine").SetActive(false);
  AddSprite(finish, "Line", Chequers(20), 0.6f, kObstacleOrder, kLeft * 3.6f);
  finish.Add<Animator>()
      .AddState(Clip("Unroll", 0.4f).MoveBy("Line", {{0, kUp * 6.0f}, {0.4f, kZero}}))
      .Play("Unroll");
  return finish;
}

}  // namespace

void BuildScene() {
  // Must stay a reference into Levels(): the outing below is its distance from the first element,
  // and the column templates use it after this function has returned.
  const Level& level = MiniGame::ChooseLevel(Levels());
  const Land& land = LandOf(level.land);
  const Console console = AddConsole({.variant = static_cast<int>(level.land),
                                      .outing = static_cast<int>(&level - Levels().data()),
                                      .viewSize = kViewSize,
                                      .prompt = "Tap to fly!"});

  Object& carrier = NewObject("Carrier", {2, 0, 0});
  Object& camera = console.screenCamera.object().SetParent(&carrier).SetLocalPosition({1.4f, 0, -10});
  AddSideView(console.screenCamera, land, kGroundY);
  Object& verge = NewObject("Verge");
  verge.Add<TilemapParallax>().cam = camera;
  for (int i = 0; i < 14; ++i)
    AddSprite(verge, "Tuft", Verge(land), 2, kFrontOrder, {3.3f * i + 3, -2.6f, 0});

  Object& bounds = NewObject("Bounds");
  // Its centre lies half its height below kGroundY, so its upper face is exactly at the ground.
  AddTrigger(bounds, "ground", {200, 2}, {0, kGroundY - 1});
  AddTrigger(bounds, "ceiling", {200, 2}, {0, kViewSize / 2 + 1.4f});

  Movement& bird = AddBird(carrier, level);
  bird.finishLine = AddFinishLine();
  console.Connect(bird);

  auto& pool = NewObject("Columns").Add<ColumnPooling>();
  bird.horizontalSpeed = level.speed;
  pool.columnSpawnMin = level.lowest;
  pool.columnSpawnMax = level.highest;
  pool.gapMin = level.gapMin;
  pool.gapMax = level.gapMax;
  // Soon enough that each column is placed before it comes into sight, at every level's speed.
  pool.spawnRate = 1.2f;
  // The colour is captured by value because the loop variable is gone when the pool builds a
  // column.
  for (const Color color : level.colors)
    pool.Templates.emplace_back(
        [color, &level](Object& column) { BuildColumn(column, level.columns, color, level.opening); });
}

}  // namespace Hometide::Gameboy::Flappy
