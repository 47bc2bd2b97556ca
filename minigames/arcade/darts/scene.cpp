#include "minigames/arcade/darts/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/common/spectator.h"
#include "minigames/arcade/darts/arrow_animation.h"
#include "minigames/arcade/darts/game_controller.h"
#include "minigames/arcade/darts/props.h"

namespace Hometide::Dart {

using namespace Art;

namespace {

constexpr int kDartCount = 5;
constexpr Vec3 kBoardCenter{0, 1.32f, kWallZ};
constexpr Vec3 kDartInHand{0.04f, 1.16f, -0.35f};
constexpr float kPitchInHand = 38;  // degrees: about that of the throw
/// The ray ends this far past the tip, which is half of what a dart flies in a step.
constexpr float kRayLead = 0.03f;

void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Place("Room", EmptyRoom(level.room));
  Place("Bunting", Props::Bunting(2, 0.2f), {0, 2.68f, kWallZ - 0.02f});
  Place("Rug", Props::Rug({1.5f, 0.9f}, Lighter(theme.accent, 0.5f)), {-0.2f, 0, 1.3f});
  Place("Dresser", Props::Dresser({0.7f, 0.5f, 0.35f}, theme.furniture).Grounded(), {0.5f, 0, 1.8f});
  Place("Teddy", Props::Teddy(kOak, level.dart).WithDetail(0.7f), {0.62f, 0.5f, 1.8f}, {0, 20, 0}, 0.8f);
  Place("Cactus", Props::Cactus(theme.accent).WithDetail(0.6f), {0.3f, 0.5f, 1.78f}, kZero, 0.8f);
  Place("Ball", Props::Ball(theme.accent).Grounded().WithDetail(0.6f), {-0.25f, 0, 1.1f});

  Object& wall = NewObject("Wall", kBoardCenter + kForward * 0.1f);
  wall.Add<BoxCollider>(Vec3(8, 8, 0.2f));
  wall.Add<PointArea>(0.0f);
}

void BuildBoard(const Level& level) {
  Object& board = Place("Board", Board(level), kBoardCenter);
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    Object& disc = board.AddChild("Area", {area.center, -AreaDepth(i) / 2});
    disc.Add<CylinderCollider>(area.radius, AreaDepth(i)).axis = ColliderAxis::Z;
    disc.Add<PointArea>(area.score);
  }
  const Area& best = level.areas.back();
  const Vec3 above{best.center + Vec2(0, best.radius - 0.03f), -0.12f};
  Place(board, "Arrow", HintArrow(), above).Add<ArrowAnimation>(above.y + 0.05f);
}

DartController& AddDart(Object& quiver, Color color) {
  Object& object = quiver.AddChild("Dart");
  object.Add<RigidBody>().isKinematic = true;
  auto& dart = object.Add<DartController>();
  dart.dartModel = Place(object, "Model", DartModel(color), kZero, {0, -kPitchInHand, 0});
  dart.HoldPosition = dart.dartModel->AddChild("Grip", {0.05f, 0.035f, -0.13f});
  dart.rayCastPoint = object.AddChild("Ray", kForward * (kRayLead - DartController::kRayLength));
  return dart;
}

HandIK& AddThrower(int outfit) {
  Object& thrower = NewObject("Thrower", kDartInHand);
  auto& ik = thrower.Add<HandIK>();
  ik.hand = AddForearm(thrower, {.who = Who::Mother, .outfit = outfit}, Side::Right);
  ik.elbow = thrower.AddChild("Elbow", {0.24f, -0.6f, -0.3f});
  ik.goalToHand =
      Inverse(HandIK::GoalRotation(0)) * HandRotation(Side::Right, {-0.3f, 1, 0.1f}, {-1, -0.2f, -0.1f});
  return ik;
}

void AddCounters(const Level& level) {
  Object& canvas = Ui::AddCanvas("Counters");
  auto& ui = canvas.Add<Arcade::UIManager>();
  ui.AddIcons(canvas, DartIcon(level.dart), kDartCount, 0);
  Object& pill =
      Ui::AddPicture(Ui::AddSafeArea(canvas), "Score", Ui::Pill(), {{-286, -372}, {500, 112}, {1, 1}})
          .object();
  ui.scoreText = Ui::AddText(pill, "Text", "", {{0, 4}, {450, 80}}, 56);
}

/// The points rise from where the dart struck.
void ShowHit(DartController& dart, float points) {
  const Vec3 at = dart.object().Position() + kBack * 0.15f;
  TweenPunchRotation(dart.dartModel, {10, 8, 0}, 0.4f, 24);
  PlayEffect(points > 0 ? Effect::Stars : Effect::Puff, at, 0.3f);
  if (points == 0) return;
  const Artwork text = TextArt(fmt::format("+{:g}", points), kYellow, Darker(kRed, 0.3f));
  Object& popup = Place("Points", Model().Card(text, kZero, 0.26f), at + Vec3(0, 0.12f, -0.15f));
  TweenScale(popup, 0.0f, 0.25f).From().SetEase(Ease::OutBack);
  TweenMoveY(popup, 0.2f, 0.8f).SetRelative();
  popup.Destroy(0.8f);
}

}  // namespace

void BuildScene() {
  Arcade::AddLevelKit();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage({.lookAt = {0, 1.17f, kWallZ}, .width = 1.68f, .pitch = 6, .fieldOfView = 40});
  BuildRoom(level);
  BuildBoard(level);
  AddCounters(level);

  auto& game = NewObject("GameController").Add<GameController>();
  game.successScore = level.successScore;
  game.currentSpeed = level.speed;
  game.currentRotateSpeed = level.rotateSpeed;
  game.endOfPath = level.path.IsClosed() ? EndOfPath::Loop : EndOfPath::Reverse;
  game.inputReceiver = MiniGame::AddInputReceiver();
  game.crosshairPath =
      NewObject("Path", kBoardCenter + kBack * AreaDepth(level.areas.size())).Add<Spline>(level.path);
  game.crosshair = Place("Crosshair", Crosshair(), game.crosshairPath->Point(0));
  game.dartPosition = NewObject("DartPosition", kDartInHand);
  game.handIK = AddThrower(level.room);
  Object& quiver = NewObject("Quiver", {0, -3, 0});
  for (int i = 0; i < kDartCount; ++i) game.darts.emplace_back(AddDart(quiver, level.dart));

  Person& girl = AddPerson({.outfit = level.room}, {-0.47f, 0, 1.62f}, 165);
  girl.object().SetLocalScale(0.68f);
  girl.LookAt(*game.crosshair, 0.3f);
  auto& spectator = girl.object().Add<Arcade::Spectator>();
  game.onDartCounted += ShowHit;
  game.onDartCounted.Add(&spectator,
                         [&spectator](DartController&, float points) { spectator.React(points > 0); });
}

}  // namespace Hometide::Dart
