#include "minigames/arcade/basketball/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/basketball/ball_follower.h"
#include "minigames/arcade/basketball/ball_trigger.h"
#include "minigames/arcade/basketball/basket_controller.h"
#include "minigames/arcade/basketball/hoop_controller.h"
#include "minigames/arcade/basketball/levels.h"
#include "minigames/arcade/basketball/props.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/common/spectator.h"
#include "minigames/arcade/court/court.h"

namespace Hometide::Basketballv2 {

using namespace Art;

namespace {

/// Where the ball waits in the father's hands, from where he stands.
constexpr Vec3 kHandOffset{0.85f, 2.3f, 0};

Vec3 FatherOf(const Level& level) { return {level.shooter, 0, 0}; }

Vec3 HandOf(const Level& level) { return FatherOf(level) + kHandOffset; }

/// Both the father and the board in the picture, however far apart the level puts them.
View ViewOf(const Level& level) {
  // Across the screen, the line of the throw shrinks by the cosine of the turn, and the board's width,
  // which lies across that line, shows by the sine.
  const float across = std::cos(level.yaw * kDegToRad);
  const float left = level.shooter * across - 1.25f;
  const float right = (level.hoop.x + Court::kBoardCenter.z) * across +
                      Court::kBoardSize.x / 2 * std::sin(level.yaw * kDegToRad) + 0.35f;
  return {.lookAt = {(left + right) / 2 / across, 4.0f + level.headroom, 0},
          .width = (right - left) * (1 + level.headroom * 0.15f),
          .pitch = level.pitch,
          .yaw = level.yaw};
}

/// How far a drag as long as the screen is wide moves the aim, at 60 frames a second.
constexpr Vec2 kAimPerScreenWidth{7.5f, 7};

void BuildGarden(const Level& level) {
  Object& view = NewObject("Backdrop", kZero, {0, level.yaw, 0});
  Place(view, "Garden", Court::Scenery(level.setting, level.garden), {1.6f, 0, 2.6f}, kZero, Court::kScale);
  Place(view, "Cloud", Props::Cloud().WithDetail(0.6f), {2.6f, 7.4f, 12}, kZero, 1.3f);
  Place("Court", CourtFloor(level.hoopColor, level.hoop.x));
  Court::PlaceToys(LawnToys(level.garden));
  Court::AddFloor();
}

/// Toy blocks half way along the throw, which the ball must clear.
void AddTower(const Level& level) {
  if (level.tower == 0) return;
  Court::AddBlockTower({(HandOf(level).x + level.hoop.x) / 2 - 0.2f, 0, 0.3f}, level.tower, level.garden);
}

void AddBalloons(const Level& level) {
  int index = 0;
  for (const Vec2 place : level.balloons) {
    const Vec3 weight{place.x * 0.4f + index * 0.3f, 0, index * 0.5f};
    const Vec3 middle = Vec3(place, 0) - weight;
    Object& balloon = Place("Balloon", Balloon(ToyColor(level.garden + 3 * index++), middle), weight);
    balloon.Add<SphereCollider>(kBalloonRadius, middle).bounce = 0.7f;
    TweenLocalRotate(balloon, {0.8f, 0, 0}, 1.2f + 0.3f * index)
        .SetEase(Ease::InOutSine)
        .SetLoops(kEndlessLoops, LoopType::Yoyo);
  }
}

HoopController& WireHoop(const Court::Hoop& hoop) {
  auto& controller = hoop.hinge.Add<HoopController>();
  controller.scoreTrigger = hoop.scoreTrigger.Add<MiniGame::TriggerListener>();
  const auto addSurface = [&](Vec3 center, Vec3 size) {
    Object& surface = hoop.root.AddChild("Surface", center);
    surface.Add<BoxCollider>(size).isTrigger = true;
    controller.surfaceTriggers.emplace_back(surface.Add<MiniGame::TriggerListener>());
  };
  addSurface(kZero, Vec3(2.2f, 0.2f, 2.2f) * Court::kRingRadius);
  addSurface(Court::kBoardCenter, Court::kBoardSize + 0.1f);
  return controller;
}

ProjectileArc& AddArc(Object& target) {
  Object& object = NewObject("Arc");
  auto& arc = object.Add<ProjectileArc>();
  arc.sphereTemplate = [](Object& marker) { SetModel(marker, ArcMarker()); };
  arc.sphereParent = object.AddChild("Markers").SetActive(false);
  arc.shadowProjector = Place("AimShadow", AimShadow()).SetActive(false);
  arc.projectorDistance = 0.25f;
  arc.targetPosition = target;
  return arc;
}

void AddBalls(BasketController& game, const Level& level) {
  for (int i = 0; i < level.balls; ++i) {
    RigidBody& ball =
        Court::AddBall(game.ballPosition.Get(), level.ballColor, Lerp(level.ballColor, kInk, 0.7f));
    Object& trail = *ball.object().SetActive(false).Find("Trail");
    trail.Add<ParticuleRotation>(ball);
    ball.object().Add<BallTrigger>().trailEffect = trail;
    game.basketballs.emplace_back(ball);
  }
}

void AddFather(BasketController& game, const Level& level) {
  Person& father = Court::AddPlayer({.who = Who::Father, .outfit = level.fatherOutfit}, FatherOf(level), 130);
  // He faces the hoop, with his head turned toward the camera's side of it, so that his face shows.
  father.Play(Pose::Aim, 0).LookAt(Vec3(level.hoop, -4));
  father.GetAnimator()
      .AddState(ClipOf(Who::Father, Pose::Throw, "Shoot"))
      .AddTransition("Shoot", NameOf(Pose::Aim));
  father.object().Add<Court::BallHands>().balls = game.basketballs;
  father.object().Add<Arcade::Spectator>();
  game.father = father.object();
}

/// A ball left in the father's hands would keep them from cheering.
void DropHeldBall(const Object& hands) {
  for (const auto& ball : hands.GetAllInChildren<RigidBody>()) ball->isKinematic = false;
}

/// The crosshair slides along its own up axis, which leans back only as far as the hoop lies above the hand.
Vec2 CrosshairSpeed(Vec3 hoop, Vec3 hand) {
  const Vec2 perPixel = kAimPerScreenWidth * 60.0f / static_cast<float>(Screen::Width());
  return {perPixel.x / Normalized(hoop - hand).y, perPixel.y};
}

}  // namespace

void BuildScene() {
  Arcade::LevelManager& levelManager = Arcade::AddLevelKit();
  InputManager::AddToScene();
  const Level& level = MiniGame::ChooseLevel(Levels());
  // A tall screen looks a little higher, so that less bare ground shows below the court and the hoop sits
  // further below the counters.
  const View stage = ViewOf(level);
  Camera& eye = AddStage(stage, level.sky);
  const View view = ForThisScreen(stage, kUp * 0.13f * stage.width);
  eye.object().SetPose(view.Position(), view.Rotation());
  BuildGarden(level);
  AddBalloons(level);
  AddTower(level);
  Object& canvas = Ui::AddCanvas("Counters");
  canvas.Add<Arcade::UIManager>().AddIcons(canvas, Ui::Emoji("🏀"), level.balls, level.baskets);

  const Vec3 ring{level.hoop, 0};
  const Court::Hoop hoop = Court::AddHoop(ring, 90, level.hoopColor, GlassBackboard(level.hoopColor));
  Place(hoop.root, "Stand", Court::HoopStand(level.hoopColor, ring.y));

  auto& game = NewObject("BasketController").Add<BasketController>();
  game.dir = -1;
  game.crosshairSpeed = CrosshairSpeed(ring, HandOf(level));
  game.targetPosition = hoop.root;
  game.ballPosition = NewObject("BallPosition", HandOf(level));
  game.crosshair = Place("Crosshair", AimRing()).SetActive(false);
  game.projectileArc = AddArc(hoop.root);
  game.cloth = hoop.net;
  AddBalls(game, level);
  AddFather(game, level);
  levelManager.onDecided.Add(&game, [&game](bool) { DropHeldBall(*game.ballPosition); });

  auto& watched = NewObject("WatchedBall", HandOf(level)).Add<BallFollower>();
  watched.balls = game.basketballs;
  Person& girl = Court::AddPlayer({.outfit = level.girlOutfit}, level.girl, 215);
  auto& spectator = girl.LookAt(watched.object()).object().Add<Arcade::Spectator>();
  WireHoop(hoop).onScored.Add(&spectator, [&spectator, ring] {
    PlayEffect(Effect::Stars, ring, 1.6f);
    spectator.React(true);
  });
}

}  // namespace Hometide::Basketballv2
