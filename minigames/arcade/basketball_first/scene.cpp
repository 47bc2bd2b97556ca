#include "minigames/arcade/basketball_first/scene.h"

#include "art/effects.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/basketball_first/basketball_manager.h"
#include "minigames/arcade/basketball_first/props.h"
#include "minigames/arcade/court/court.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Basketball {

using namespace Art;

namespace {

/// How far the rings are from the garage's front.
constexpr float kRingZ = 4;
constexpr float kGarageFront = kRingZ + Court::kBoardCenter.z + Court::kBoardSize.z / 2;
constexpr float kApex = 6.6f;      // above the ground
constexpr float kGirlApex = 5.9f;  // low enough that her ball stays under the counters

/// Gives the launcher a person who faces the hoop and watches the object, and a ball in their hands.
Person& AddThrower(Launcher& launcher, const Look& look, Vec3 position, Color ballColor,
                   const Court::Hoop& hoop, float apex, Object& watched) {
  // Half a look: the eyes follow a high throw, and the head does not tip far back after it.
  Person& person = Court::AddPlayer(look, position, 0).Play(Pose::Aim, 0).LookAt(watched, 0.55f);
  person.object().LookAt(WithY(hoop.root.Position(), 0));
  Animator& animator = person.GetAnimator().AddState(ClipOf(look.who, Pose::Throw, "Shoot"));
  animator.AddTransition(NameOf(Pose::Aim), "Shoot", 0.05f).When("shouldShoot");
  animator.AddTransition("Shoot", NameOf(Pose::Aim));

  const Physique& physique = person.Measurements();
  RigidBody& body = Court::AddBall(nullptr, ballColor, Lerp(ballColor, kInk, 0.7f));
  Object& ball = body.object().SetPosition(
      person.object().TransformPoint({0, physique.shoulderY, physique.ArmReach() * 0.7f + 0.1f}));
  person.object().Add<Court::BallHands>().balls = {body};
  hoop.net.sphereColliders.emplace_back(ball.Require<SphereCollider>());

  launcher.ball = ball.Add<BallControll>();
  launcher.ball->ShowTrail(false);
  launcher.target = hoop.root;
  launcher.anim = animator;
  launcher.h = apex - ball.Position().y;
  return person;
}

Object& AddSwipeHint(Object& canvas) {
  Object& hand = Ui::AddTutorialHand(canvas, {0, -770});
  TweenLocalMoveY(hand, 120, 1).SetRelative().SetEase(Ease::InOutCubic).SetLoops(kEndlessLoops);
  return hand;
}

void CheerAtTheEnd(BasketballManager& match, Person& person) {
  match.onCompleted.Add(&person, [&person] {
    person.object().Require<Court::BallHands>().SetEnabled(false);
    person.GetAnimator().SetBool("shouldShoot", false);
    person.Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(Camera::Main()->object());
    TweenRotate(person.object(), LookRotation(WithY(-Camera::Main()->object().Forward(), 0)), 0.5f);
  });
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage(level.view, level.sky);
  Place("Yard", GarageYard(level), kForward * kGarageFront);
  // What lies behind the players and before them faces the camera.
  Object& view = NewObject("View", WithY(level.view.lookAt, 0), {0, level.view.yaw, 0});
  Place(view, "Backdrop", Backdrop(level), kForward * 1.5f + kRight * level.backdropShift);
  Court::PlaceToys(DriveToys(level.variant), &view);
  NewObject("Wall", kForward * (kGarageFront + 0.5f)).Add<BoxCollider>(Vec3(40, 30, 1)).bounce = 0.5f;
  Court::AddFloor();
  const Vec3 ring(level.ring, kRingZ);
  const Court::Hoop hoop = Court::AddHoop(ring, 0, RoomTheme(level.variant).accent);
  // Far enough from the father that, seen from the side, the blocks stand beside his legs, not before them.
  if (level.tower > 0)
    Court::AddBlockTower(WithY(Lerp(level.father, ring, 0.42f), 0), level.tower, level.variant);

  auto& match = NewObject("BasketballManager").Add<BasketballManager>();
  match.hoopTrigger = hoop.scoreTrigger.Add<MiniGame::TriggerListener>();
  match.onScored += [ring] { PlayEffect(Effect::Stars, ring, 1.8f); };
  Object& canvas = Ui::AddCanvas("Counters");
  match.icons.AddIcons(canvas, Ui::Emoji("🏀"), BasketballManager::kMaxShots,
                       BasketballManager::kWinningScore);

  // Both follow the father's throw, and else look at the hoop.
  auto& watch = NewObject("WatchedBall", ring).Add<BallWatch>();
  watch.rest = ring;

  auto& fathers = NewObject("BallLauncher").SetActive(false).Add<BallLauncher>();
  CheerAtTheEnd(
      match,
      AddThrower(fathers, {.who = Who::Father, .outfit = level.outfit < 0 ? level.variant : level.outfit},
                 level.father, Hex(0xFF8327), hoop, kApex, watch.object()));
  watch.ball = fathers.ball;
  fathers.ball->object().SetTag(TagControl::Ball);
  fathers.missedShotDistanceMultiplier = 5;  // So that a miss shows as one.
  fathers.swipeUp = AddSwipeHint(canvas);
  match.launcher = fathers;

  auto& girls = NewObject("GirlBallLauncher").SetActive(false).Add<GirlBallLauncher>();
  Person& girl = AddThrower(girls, {.outfit = level.outfit < 0 ? level.variant : level.outfit},
                            level.girl.value_or(kZero), kPink, hoop, kGirlApex, watch.object());
  CheerAtTheEnd(match, girl);
  girl.object().SetActive(level.girl.has_value());
  girls.ball->object().SetTag(TagControl::GirlBall).SetActive(level.girl.has_value());
  girls.ball->returnDelay = 1;
  girls.ball->readyDelay = 0.6f;
  match.girlLauncher = girls;

  // Her ball must not spoil a perfect throw.
  Physics::IgnoreCollision(fathers.ball->object().Require<Collider>(),
                           girls.ball->object().Require<Collider>());
}

}  // namespace Hometide::Basketball
