#include "minigames/arcade/darts/scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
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
constexpr Vec3 kGirl{-0.39f, 0, 0.9f};
constexpr Vec3 kDartInHand{0.2f, 1.0f, -0.4f};
constexpr float kPitchInHand = 38;  // degrees: about that of the throw
/// A toy dart and the hand that throws it are drawn large, near the camera; the tip and its ray stay put.
constexpr float kDartScale = 1.9f;
constexpr float kHandScale = 1.7f;
/// The ray ends this far past the tip, which is half of what a dart flies in a step.
constexpr float kRayLead = 0.03f;

/// Drawn after the board and the darts, over whatever lies in front: the numbers over the darts that stick in
/// them, so that a player can still read what each place is worth, and the crosshair and the points that
/// rise over the numbers in turn.
constexpr int kOverNumbers = RenderQueue::kTransparent + 500;
constexpr int kOverDarts = kOverNumbers - 1;

void DrawOver(Object& object, int queue, bool over = true) {
  for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
    Material& material = renderer->OwnMaterial();
    material.depthTest = !over;
    material.queue = queue;
  }
}

/// Stands a prop with its back to the wall, and returns the middle of its top.
Vec3 Stand(const char* name, const Model& prop, float x, float scale = 1) {
  const Vec3 at{x, 0, kWallZ - 0.02f - prop.Bounds().max.z * scale};
  Place(name, prop.Grounded(), at, kZero, scale);
  return at + kUp * (prop.Bounds().max.y * scale);
}

/// A wall and a floor in the level's colours, and a few things that make it a child's room. They keep below
/// and beside the board, out of the darts' way.
void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  const Color pale = Lighter(theme.wall, 0.26f);
  const auto room = [&](Artwork wallpaper, float tile) {
    Place("Room", RoomShell(Tiled(std::move(wallpaper), tile), Tiled(Planks(theme.floor), 1.7f)));
  };
  switch (level.board) {
    case BoardKind::Target: {
      room(Stripes(theme.wall, Lighter(theme.wall, 0.17f)), 0.36f);
      const Vec3 top =
          Stand("Shelf", Props::Bookcase({0.7f, 0.56f, 0.3f}, 2, kCream, theme.furniture), 0.62f);
      Place("Books", Props::Books(6, 1), {0.6f, 0.06f, top.z}, kZero, 0.9f);
      Place("Teddy", Props::Teddy(kOak, level.bumper).Grounded(), top + Vec3(-0.12f, 0, -0.02f), {0, 15, 0},
            0.7f);
      Place("Ball", Props::Ball(kBlue).Grounded(), {-0.05f, 0, 1.55f}, {0, 30, 0});
      Place("Bunting", Props::Bunting(2.4f, 0.22f), {0, 2.95f, kWallZ - 0.02f});
      break;
    }
    case BoardKind::Flower: {
      // Out in the garden, on the shed's wall, over the lawn.
      Place("Shed", RoomShell(Tiled(Planks(Hex(0xF2C491)), 0.9f), Tiled(Grass(Hex(0xA9E08A)), 0.8f)));
      Place("Window", Props::Window({0.45f, 0.45f}, kClear), {0.7f, 0.98f, kWallZ - 0.02f});
      Stand("Bush", Props::Bush(kGreen, kPink).WithDetail(0.7f), 0.85f);
      const Vec3 top = Stand("Stool", Props::Stool(kYellow, 0.36f), 0.12f);
      Place("Vase", Props::FlowerVase(kBlue, kPink).Grounded(), top, {0, -10, 0}, 1.1f);
      for (int i = 0; i < 3; ++i)
        Place("Flower", Props::Flower(i == 1 ? kWhite : theme.accent).WithDetail(0.5f),
              {-0.95f + 0.16f * i, 0, kWallZ - 0.12f - 0.05f * (i % 2)}, {0, 0, i * 6.0f - 6}, 1.3f);
      Place("Duck", Props::Duck().Grounded(), {-0.25f, 0, 1.6f}, {0, 30, 0}, 1.6f);
      break;
    }
    case BoardKind::Bear: {
      room(Dots(theme.wall, pale, 0.08f), 0.42f);
      // Its head against the wall, with the teddy on the pillow.
      Place("Bed", Props::Bed(kYellow, kCream).Grounded(), {0.98f, 0, kWallZ - 0.82f});
      Place("Teddy", Props::Teddy(kOak, kRed).Grounded(), {0.68f, 0.47f, 1.68f}, {0, -25, 0}, 0.9f);
      Place("Rug", Props::Rug({1.4f, 0.8f}, Lighter(theme.accent, 0.45f)), {-0.25f, 0, 1.2f});
      Place("Clock", Props::Clock(theme.accent), {0.68f, 1.08f, kWallZ - 0.02f}, kZero, 0.75f);
      break;
    }
    case BoardKind::Planets: {
      room(Motifs(theme.wall, Rounded(StarOutline(0.13f), 0.02f), pale), 0.55f);
      Place("Rocket", Props::Rocket(kTeal).Grounded(), {0.52f, 0, 1.72f}, {0, -15, 0}, 1.8f);
      Stand("Lamp", Props::Lamp(kYellow, 1.0f), 0.74f);
      Place("Picture", Props::PictureFrame("🚀", 0.26f, kCream, Hex(0xDCE4FF)),
            {0.75f, 1.5f, kWallZ - 0.02f});
      for (int i = 0; i < 3; ++i) {
        Place("Block", Props::ToyBlock(ToyColor(i + 2), std::string(1, "123"[i])).Grounded(),
              {0.02f + 0.13f * i - (i == 2 ? 0.2f : 0), i == 2 ? 0.1f : 0, 1.75f}, {0, 12.0f - 14 * i, 0});
      }
      break;
    }
    case BoardKind::Wheel: {
      room(Motifs(theme.wall, HeartOutline(0.19f), pale), 0.5f);
      Stand("Chair", Props::Sofa(kViolet, kYellow, 0.9f), 0.98f);
      Place("Books", Props::BookStack(3).Grounded(), {-0.1f, 0, 1.5f}, {0, -20, 0}, 1.3f);
      Place("Rings", Props::StackingRings().Grounded(), {0.1f, 0, 1.65f}, {0, 20, 0}, 1.4f);
      Place("Picture", Props::PictureFrame("🌈", 0.24f, kPink), {0.7f, 1.95f, kWallZ - 0.02f}, {0, 0, -4});
      break;
    }
  }

  Object& wall = NewObject("Wall", kBoardCenter + kForward * 0.1f);
  wall.Add<BoxCollider>(Vec3(8, 8, 0.2f));
  wall.Add<PointArea>(0.0f);
}

Object& BuildBoard(const Level& level) {
  Place("Shadow", WallShadow(level), kBoardCenter);
  Object& board = Place("Board", Board(level), kBoardCenter);
  Object& numbers = Place(board, "Numbers", BoardNumbers(level));
  DrawOver(numbers, kOverDarts);
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    Object& disc = board.AddChild("Area", {area.center, -AreaDepth(i) / 2});
    disc.Add<CylinderCollider>(area.radius, AreaDepth(i)).axis = ColliderAxis::Z;
    disc.Add<PointArea>(area.score);
  }
  const Area& best = level.areas.back();
  const Vec3 above{best.center + Vec2(0, best.radius - 0.03f), -0.12f};
  Place(board, "Arrow", HintArrow(), above).Add<ArrowAnimation>(above.y + 0.05f);
  return numbers;
}

DartController& AddDart(Object& quiver, Color color) {
  Object& object = quiver.AddChild("Dart");
  object.Add<RigidBody>().isKinematic = true;
  auto& dart = object.Add<DartController>();
  dart.dartModel = Place(object, "Model", DartModel(color), kZero, {0, -kPitchInHand, 0}, kDartScale);
  // Its long shadow would smudge the board's face once it sticks there.
  for (const auto& renderer : dart.dartModel->GetAllInChildren<MeshRenderer>()) renderer->castShadows = false;
  dart.HoldPosition = dart.dartModel->AddChild("Grip", {0.05f, 0.035f, -0.13f});
  dart.rayCastPoint = object.AddChild("Ray", kForward * (kRayLead - DartController::kRayLength));
  return dart;
}

HandIK& AddThrower(int outfit) {
  Object& thrower = NewObject("Thrower", kDartInHand);
  thrower.SetLocalScale(kHandScale);
  auto& ik = thrower.Add<HandIK>();
  ik.hand = AddForearm(thrower, {.who = Who::Mother, .outfit = outfit}, Side::Right);
  ik.elbow = thrower.AddChild("Elbow", {0.24f, -0.6f, -0.3f});
  ik.goalToHand =
      Inverse(HandIK::GoalRotation(0)) * HandRotation(Side::Right, {-0.3f, 1, 0.1f}, {-1, -0.2f, -0.1f});
  return ik;
}

/// The dart icons and the score, whose pill returns.
Picture& AddCounters(const Level& level) {
  Object& canvas = Ui::AddCanvas("Counters");
  auto& ui = canvas.Add<Arcade::UIManager>();
  ui.AddIcons(canvas, DartIcon(level.dart), kDartCount, 0);
  Picture& pill =
      Ui::AddPicture(Ui::AddSafeArea(canvas), "Score", Ui::Pill(), {{-286, -372}, {500, 112}, {1, 1}});
  ui.scoreText = Ui::AddText(pill.object(), "Text", "", {{0, 4}, {450, 80}}, 56);
  return pill;
}

/// The score may pass its goal with the last dart: the pill turns green and gets a tick, so that a score
/// above the goal reads as the win that it is.
void ShowGoalReached(Picture& pill) {
  pill.color = Hex(0xD9F5D0);
  Arcade::UIManager::Instance->scoreText->object().Require<RectTransform>().SetAnchoredPosition({36, 4});
  Object& tick = Ui::AddBadge(pill.object(), "Reached", "tick", {{-244, 0}, Vec2(88)}, kGreen);
  TweenScale(tick, 0.0f, 0.35f).From().SetEase(Ease::OutBack);
}

/// The points rise from where the dart struck.
void ShowHit(DartController& dart, float points) {
  const Vec3 at = dart.object().Position() + kBack * 0.15f;
  TweenPunchRotation(dart.dartModel, {10, 8, 0}, 0.4f, 24);
  PlayEffect(points > 0 ? Effect::Stars : Effect::Puff, at, 0.3f);
  if (points == 0) return;
  const Artwork text = TextArt(fmt::format("+{:g}", points), kYellow, Darker(kRed, 0.3f));
  Object& popup = Place("Points", Model().Card(text, kZero, 0.26f), at + Vec3(0, 0.12f, -0.15f));
  DrawOver(popup, kOverNumbers);
  TweenScale(popup, 0.0f, 0.25f).From().SetEase(Ease::OutBack);
  TweenMoveY(popup, 0.2f, 0.8f).SetRelative();
  popup.Destroy(0.8f);
}

}  // namespace

void BuildScene() {
  Arcade::AddLevelKit();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage({.lookAt = {0, 1.2f, kWallZ}, .width = 1.8f, .pitch = 5, .fieldOfView = 28});
  BuildRoom(level);
  Object& numbers = BuildBoard(level);
  Picture& pill = AddCounters(level);

  auto& game = NewObject("GameController").Add<GameController>();
  game.successScore = level.successScore;
  game.currentSpeed = level.speed;
  game.currentRotateSpeed = level.rotateSpeed;
  game.endOfPath = level.path.IsClosed() ? EndOfPath::Loop : EndOfPath::Reverse;
  game.inputReceiver = MiniGame::AddInputReceiver();
  game.crosshairPath =
      NewObject("Path", kBoardCenter + kBack * AreaDepth(level.areas.size())).Add<Spline>(level.path);
  game.crosshair = Place("Crosshair", Crosshair(), game.crosshairPath->Point(0));
  DrawOver(*game.crosshair, kOverNumbers);
  game.dartPosition = NewObject("DartPosition", kDartInHand);
  game.handIK = AddThrower(level.room);
  Object& quiver = NewObject("Quiver", {0, -3, 0});
  for (int i = 0; i < kDartCount; ++i) game.darts.emplace_back(AddDart(quiver, level.dart));

  Person& girl = AddPerson({.outfit = level.room}, kGirl, 162);
  girl.object().SetLocalScale(0.85f);
  girl.LookAt(*game.crosshair, 0.9f);
  // Beside the board, she cheers each hit and is startled by a miss, and at the end turns to the player.
  auto& onlooker = girl.object().Add<Arcade::Spectator>();
  onlooker.cheer = Pose::Cheer;
  onlooker.settle = Pose::Idle;
  onlooker.reactionSeconds = 1.3f;
  onlooker.framedAtWin = true;
  game.onDartCounted += ShowHit;
  game.onDartCounted.Add(&pill, [&game, &pill](DartController&, float) {
    if (game.Score() >= game.successScore && !pill.object().Find("Reached")) ShowGoalReached(pill);
  });
  // Once the game is over the darts may hide the numbers again, and the girl comes in front of the board.
  game.onDartCounted.Add(&numbers, [&game, &numbers, counted = 0](DartController&, float) mutable {
    if (++counted == kDartCount || game.Score() >= game.successScore) DrawOver(numbers, kOverDarts, false);
  });
  game.onDartCounted.Add(&onlooker,
                         [&onlooker](DartController&, float points) { onlooker.React(points > 0); });
}

}  // namespace Hometide::Dart
