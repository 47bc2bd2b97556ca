/*
 * Sets up the side view, the rabbit, the floor and the pool of obstacles for one chosen level. The
 * rabbit and the camera share a carrier, which `PlayerController` moves, while the obstacles and
 * the floor stay put. The controller and the animators meet only through names: sprite names in
 * the clips, trigger names in the transitions and tags on the colliders.
 */
#include "minigames/arcade/runner/scene.h"

#include "engine/animation/animator.h"
#include "minigames/arcade/console/console.h"
#include "minigames/arcade/runner/levels.h"
#include "minigames/arcade/runner/obstacle_pooling.h"
#include "minigames/arcade/runner/player_controller.h"
#include "minigames/arcade/runner/props.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Gameboy::Runner {
namespace {

constexpr float kStride = 0.3f;  // s
// Has to match the physical jump, so that the clip ends as the rabbit lands.
constexpr float kAirTime = 0.7f;

// The clips find their parts by the names that `AddRabbit` gives them. The feet swap places at
// half a stride and are back at its end, so the loop closes without a jerk. Tilting `Look` leaves
// the collider on its parent upright.
void AddAnimator(Object& runner) {
  const Vec3 ahead(0.2f, 0.1f, 0);
  const Vec3 behind(-0.2f, 0, 0);
  auto& animator = runner.Add<Animator>();
  animator
      .AddState(Clip("Run", kStride)
                    .Loop()
                    .MoveBy("NearFoot", {{0, ahead}, {kStride / 2, behind}, {kStride, ahead}})
                    .MoveBy("FarFoot", {{0, behind}, {kStride / 2, ahead}, {kStride, behind}})
                    .MoveBy("Body", {{0, kZero}, {kStride / 2, kUp * 0.09f}, {kStride, kZero}}))
      .AddState(
          Clip("Jump", kAirTime)
              .Rotation("Look", {{0, kZero}, {0.15f, {0, 0, 16}}, {0.55f, {0, 0, -14}}, {kAirTime, kZero}})
              .Scale("Look", {{0, 1}, {0.1f, {0.9f, 1.12f, 1}}, {0.35f, 1}}))
      .AddState(Clip("Cheer", 0.4f).Loop().MoveBy("Look", {{0, kZero}, {0.2f, kUp * 0.35f}, {0.4f, kZero}}))
      .AddState(Clip("Death", 0.4f)
                    .Rotation("Look", {{0, kZero}, {0.25f, {0, 0, 80}}})
                    .Scale("Bang", {{0, 0}, {0.1f, 1}, {0.4f, 0}}))
      .Play("Run");
  animator.AddTransition("Run", "Jump", 0).When("jump");
  animator.AddTransition("Jump", "Run", 0);
  animator.AddTransition(kAnyState, "Cheer").When("isIdling");
  animator.AddTransition(kAnyState, "Death", 0).When("death");
}

PlayerController& AddRabbit(Object& carrier, const Level& level) {
  // The collider is 1 high about this point, so its underside starts 0.01 above the floor's top at
  // 0.
  Object& runner = carrier.AddChild("Runner", kUp * 0.51f);
  Object& look = runner.AddChild("Look");
  AddSprite(look, "FarFoot", Foot(level.fur), 0.46f, kHeroOrder, {0.1f, -0.4f, 0.1f});
  AddSprite(look, "Body", Rabbit(level.fur, level.scarf), 1.35f, kHeroOrder, kUp * 0.4f);
  AddSprite(look, "NearFoot", Foot(level.fur), 0.46f, kFrontOrder, {-0.05f, -0.42f, 0});
  // Stays at scale 0, and so unseen, until the `Death` clip makes it swell and shrink.
  AddSprite(runner, "Bang", Bang(), 1.5f, kFrontOrder, kRight * 0.4f).object().SetLocalScale(0);
  AddAnimator(runner);

  runner.Add<BoxCollider2D>(Vec2(0.5f, 1));
  auto& body = runner.Add<RigidBody2D>();
  body.gravityScale = 4.1f;  // A jump is 2.4 high and lasts `kAirTime`.
  body.freezeRotation = true;
  return runner.Add<PlayerController>();
}

void BuildObstacle(Object& obstacle, const Obstacle& kind) {
  constexpr float kSpacing = 0.62f;
  obstacle.name = "Obstacle";
  const Art::Artwork picture = Art::EmojiArt(kind.emoji);
  const float row = kSpacing * static_cast<float>(kind.count - 1);
  for (int i = 0; i < kind.count; ++i) {
    // Centres the row: two pictures stand at -0.31 and 0.31. They are 1 wide instead of 1.25, and
    // are lowered by 0.125 to keep their feet level with a single one.
    const float x = kSpacing * static_cast<float>(i) - row / 2;
    const float width = kind.count > 1 ? 1.0f : 1.25f;
    AddSprite(obstacle, "Picture", picture, width, kHeroOrder, {x, 0.05f - (1.25f - width) / 2, 0.5f});
  }
  // Grows with the row, to 1.22 for two. The counters stand behind it and are 20 high, so no jump
  // clears them.
  AddTrigger(obstacle, "obstacle", {0.6f + row, 0.7f});
  // Five obstacles make the ten counts of a win.
  for (const float x : {1.0f, 1.2f}) AddTrigger(obstacle, "obstacleCounter", {0.1f, 20}, {x + row / 2, 0});
}

void BuildFlag(Object& flag) {
  flag.name = "Flag";
  AddSprite(flag, "Pole", FlagPole(), 0.48f, kObstacleOrder, {1.4f, 1.1f, 0});
  AddSprite(flag, "Pennant", Pennant(), 1.3f, kObstacleOrder, {2.1f, 1.75f, 0});
  auto& animator = flag.Add<Animator>();
  animator.AddState(Clip("Rise", 0.25f).Scale("", {{0, 0}, {0.25f, 1}}))
      .AddState(Clip("Down", 0.5f).MoveBy("Pennant", {{0, kZero}, {0.5f, kDown * 1.5f}}))
      .Play("Rise");
  animator.AddTransition("Rise", "Down", 0).When("flagDown");
}

}  // namespace

void BuildScene() {
  const Level& level = MiniGame::ChooseLevel(Levels());
  // The index comes from the level's address, so `level` must stay a reference into `Levels()`. It
  // runs from 0, the variant from 1.
  const Console console = AddConsole({.casing = Casing::Bunny,
                                      .variant = static_cast<int>(&level - Levels().data()) + 1,
                                      .outing = static_cast<int>(&level - Levels().data()),
                                      .viewSize = 7,
                                      .prompt = "Tap to hop!"});

  Object& carrier = NewObject("Carrier");
  console.screenCamera.object().SetParent(&carrier).SetLocalPosition({2.2f, 1.9f, -10});
  AddSideView(console.screenCamera, level.land, 0);
  // Reaches from x -50 to 250 with its top at 0; even with gaps of 10, the fifth obstacle stands
  // at 15 + 4 * 10 = 55. `IsGrounded` needs both the layer, for its ray, and the tag.
  NewObject("Floor").SetTag("Ground").SetLayer("Ground").Add<BoxCollider2D>(Vec2(300, 2), Vec2(100, -1));

  PlayerController& runner = AddRabbit(carrier, level);
  runner.layerMask = MaskOf({"Ground"});
  runner.horizontalSpeed = level.speed;
  runner.flag = BuildFlag;
  console.Connect(runner);

  auto& pool = NewObject("Obstacles").Add<ObstaclePooling>();
  pool.spawnRate = 0.5f;  // Any slower, and they would appear behind the runner.
  pool.gapMin = level.gapMin;
  pool.gapMax = level.gapMax;
  // Each template keeps its own copy of `kind`, as it is called after the loop has moved on.
  for (const Obstacle& kind : level.obstacles)
    pool.Templates.emplace_back([kind](Object& obstacle) { BuildObstacle(obstacle, kind); });
}

}  // namespace Hometide::Gameboy::Runner
