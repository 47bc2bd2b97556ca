#include "minigames/arcade/jigsaw/scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/piping.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "minigames/arcade/jigsaw/drag_and_drop.h"
#include "minigames/arcade/jigsaw/levels.h"
#include "minigames/arcade/jigsaw/puzzle_manager.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Jigsaw {

using namespace Art;

namespace {

// A dragged tile just clears the tray's, so that it can come within locking distance of a slot.
constexpr Vec3 kTray{0, DragAndDrop::kDragHeight - 1.6f * kTileThickness, 0.5f};
constexpr float kTableTop = kTray.y - 0.07f;
constexpr float kUnitsPerMetre = 2.35f;
constexpr float kFloor = kTableTop - 0.56f * kUnitsPerMetre;
constexpr View kView{.lookAt = {0, kTableTop, 1.16f}, .width = 3.6f, .pitch = 52};
constexpr Color kGlow{0.06f, 0.06f, 0.06f, 0.06f};
constexpr float kBoxFloor = 0.025f;  // the loose pieces lie in the puzzle's open box

void BuildRoom(int variant) {
  const Theme& theme = RoomTheme(variant);
  Object& room = Place("Room", EmptyRoom(variant), {0, kFloor, 0.6f}, kZero, kUnitsPerMetre);
  Place(room, "Rug", Props::Rug({2.4f, 1.8f}, theme.wall), {0, 0, 0.9f});
  // Beside her on the floor, two things that go with the level's picture.
  const auto put = [&room](const char* name, const Model& model, float side, float scale) {
    Place(room, name, model.Grounded().WithDetail(0.6f), {side * 0.62f, 0.012f, 1.47f}, kZero, scale);
  };
  switch (variant % kRoomVariants) {
    case 0:  // The farm: a pot plant and a duck.
      put("Plant", Props::Plant(theme.accent), -1, 0.6f);
      put("Duck", Props::Duck(), 1, 1.6f);
      break;
    case 1:  // The reef: bath toys.
      put("Ball", Props::Ball(kBlue), -1, 1);
      put("Rings", Props::StackingRings(), 1, 1.3f);
      break;
    case 2:  // Space: her rocket and a night lamp.
      put("Rocket", Props::Rocket(), -1, 1);
      put("Lamp", Props::Lamp(kYellow, 0.4f), 1, 1);
      break;
    case 3:  // The safari: a cactus and her teddy.
      put("Cactus", Props::Cactus(kYellow), -1, 1.6f);
      put("Teddy", Props::Teddy(), 1, 1.1f);
      break;
    default:  // Fairyland: flowers and a ball.
      put("Vase", Props::FlowerVase(kViolet, kPink), -1, 1.2f);
      put("Ball", Props::Ball(kPink), 1, 1);
  }
  const Color pale = Lighter(theme.accent, 0.7f), paler = Lighter(theme.accent, 0.85f);
  const Artwork cloth = variant % 2 == 0 ? Dots(pale, paler) : Checks(pale, paler);
  Place("Table", Model().Add(Box({0, kTableTop - 0.1f, -1.1f}, {5, 0.2f, 6.4f}, kWhite, 0.08f),
                             Tiled(cloth, 0.6f, Mapping::Top), Finishes::kFloor));
}

/// Three to a row, in front of the tray. Two rows sit close under it, so that the second is whole on a short
/// screen; they stay just further apart than a piece's grip, and wide pieces a little further, so that their
/// knobs never overlap.
Vec3 PlaceOnTable(const Cut& cut, int index, int count) {
  const int row = index / 3, inRow = std::min(3, count - row * 3);
  const float spacing = std::max(0.96f, cut.TileSize().x * 1.55f);
  return {(index % 3 - (inRow - 1) / 2.0f) * spacing, kTableTop + kBoxFloor + kTileThickness / 2,
          (count > 3 ? -1.06f : -1.5f) - row * 0.87f};
}

/// The open box that the pieces came in, in the tray's colour, so that the table is still laid for the game
/// once every piece has gone to the tray.
void BuildBox(const Level& level) {
  const int count = std::ssize(level.missing);
  const Vec3 first = PlaceOnTable(level.cut, 0, count), last = PlaceOnTable(level.cut, count - 1, count);
  const float reach = std::max(level.cut.TileSize().x, level.cut.TileSize().y) * 0.72f;
  const Vec2 inner{2 * (std::abs(first.x) + reach), first.z - last.z + 2 * reach};
  const Artwork floor = Dots(Lighter(level.border, 0.82f), Lighter(level.border, 0.7f), 0.16f);
  const Model box =
      Model(Finishes::kPlastic)
          .Add(Piping(inner + 0.08f, kBoxFloor + 0.02f, 0.045f, level.border, 0.14f))
          .Add(Box({0, kBoxFloor / 2, 0}, {inner.x + 0.1f, kBoxFloor, inner.y + 0.1f}, kWhite, 0.01f),
               Tiled(floor, 0.42f, Mapping::Top), Finishes::kFloor);
  // Flat on the table, it would only darken the cloth under it: its shadow is not worth the drawing.
  Object& object = Place("PieceBox", box, {0, kTableTop, (first.z + last.z) / 2});
  for (const auto& part : object.GetAllInChildren<Renderer>()) part->castShadows = false;
}

Object& BuildPuzzle(const Level& level) {
  const Artwork picture = level.picture();
  Object& root = NewObject("Level");
  Place(root, "Border", TrayModel(picture, level.border), kTray);
  for (int tile = 0; tile < level.cut.Count(); ++tile) {
    const Vec2 at = level.cut.CenterOf(tile);
    Object& holder = PlaceTile(root, level.cut, tile, picture, kTray + Vec3(at.x, kTileThickness / 2, at.y));
    holder.SetTag(kHolderTag)
        .Require<MeshRenderer>()
        .SetEnabled(std::ranges::count(level.missing, tile) == 0);
  }

  const Vec2 size = level.cut.TileSize() * 1.3f;
  for (int i = 0; const int tile : level.missing) {
    Object& piece =
        PlaceTile(root, level.cut, tile, picture, PlaceOnTable(level.cut, i++, std::ssize(level.missing)));
    piece.SetTag(kPieceTag).Add<DragAndDrop>();
    piece.Add<BoxCollider>(Vec3(size.x, kTileThickness, size.y));
    piece.Require<MeshRenderer>().OwnMaterial().SetColor(Material::kEmission, kGlow);
  }
  BuildBox(level);
  return root;
}

/// She watches from across the table.
void AddGirl(int outfit, PuzzleManager& puzzle) {
  constexpr Vec3 kEdge{0, kTableTop, 2.35f};
  // Set a little further back and leaning in, so that her face stays below the level's title.
  Person& girl = AddPerson({.outfit = outfit}, {0, kFloor, kEdge.z + 0.25f}, kFacingCamera);
  girl.object().SetLocalScale(kUnitsPerMetre * 0.92f).RotateAround(kEdge, kRight, 18);
  const Vec3 ahead = kView.Position() + kDown * 3.5f;
  const auto rest = [&girl, kEdge](Side side) {
    girl.Reach(side, kEdge + Vec3(-0.32f * SignOf(side), 0.08f, -0.4f));
  };
  girl.LookAt(ahead);
  for (const Side side : {Side::Left, Side::Right}) rest(side);

  for (const auto& piece : FindAll<DragAndDrop>()) {
    // She reaches out after a piece that is taken up, with the hand on its side, and glances at it: a full
    // look down at the tray would turn her face away from the viewer.
    piece->onPicked.Add(&girl, [&girl, piece, rest] {
      const Side side = piece->object().Position().x < 0 ? Side::Right : Side::Left;
      rest(side == Side::Right ? Side::Left : Side::Right);
      girl.Reach(side, piece->object(), 0.85f).LookAt(piece->object(), 0.35f);
    });
    const auto settle = [&girl, rest, ahead] {
      for (const Side side : {Side::Left, Side::Right}) rest(side);
      girl.LookAt(ahead);
    };
    piece->onReturned.Add(&girl, [&girl, settle] {
      settle();
      girl.SetMood(Mood::Surprised);
    });
    piece->onLocked.Add(&girl, [&girl, piece, settle] {
      settle();
      girl.SetMood(Mood::Smile);
      PlayEffect(Effect::Sparkle, piece->object().Position() + kUp * 0.15f, 0.7f);
    });
  }
  puzzle.onCompleted.Add(&girl, [&girl] { girl.Release(Side::Left).Release(Side::Right).Play(Pose::Cheer); });
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  AddStage(kView);
  BuildRoom(index);
  Object& level = BuildPuzzle(Levels()[index]);
  Object& manager = NewObject("PuzzleManager");
  AddGirl(index, manager.Add<PuzzleManager>(level, AddEffect(manager, Effect::Confetti, kTray, 1.6f)));
}

}  // namespace Hometide::Jigsaw
