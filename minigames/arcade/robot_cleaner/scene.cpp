/*
 * Builds one chosen level: the dressed room with its dock, the girl who watches, and the grid of
 * pieces. `level.lane`, the robot's column, ties these together, as it sets the start, the crumbs,
 * the goal, the dock and the girl's side. A piece's object stands at the corner of its cells at
 * height 0, and its model hangs from it at the middle, at floor height. The girl comes before the
 * robot because the crumbs need her `Fan`.
 */
#include "minigames/arcade/robot_cleaner/scene.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/common/spectator.h"
#include "minigames/arcade/robot_cleaner/crumb.h"
#include "minigames/arcade/robot_cleaner/grid_manager.h"
#include "minigames/arcade/robot_cleaner/props.h"

namespace Hometide::RoboCleaner {

using namespace Art;

namespace {

/// The pieces' tall colliders are sunk into the floor, or each would take the touches meant for the piece
/// behind it.
constexpr float kFloorY = GridModel::kColliderHeight - 0.55f;
// Enlarges the models but not the positions given for them, so a height measured on a model must
// be multiplied by it: books at 0.46 go to 0.46 * 1.6 = 0.736.
constexpr float kRoomScale = 1.6f;
constexpr float kWall = 8.3f;

// Leads from a corner to the middle and also up to the floor: {1, 2} gives (0.5, `kFloorY`, 1).
// Add it only to positions at height 0.
Vec3 MiddleOf(Vec2i size) { return {size.x / 2.0f, kFloorY, size.y / 2.0f}; }

Vec3 DockCorner(const Level& level) { return {static_cast<float>(level.lane), 0, 6.45f}; }

/// What stands along the wall, which says which room this is.
void DressWall(Object& room, const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  const auto place = [&](const char* name, const Model& model, Vec3 at, float scale = kRoomScale) {
    Place(room, name, model.WithDetail(0.6f), at, kZero, scale);
  };
  // Every room has this window, so the furniture below keeps near x 0 and 5, and the playroom's
  // bunting hangs above it.
  place("Window", Props::Window({1.1f, 0.9f}, theme.accent), {2.6f, 2.1f, kWall});
  switch (level.kind) {
    case RoomKind::Bedroom:
      place("Dresser", Props::Dresser({0.8f, 0.7f, 0.4f}, theme.furniture), {0.2f, 0, kWall - 0.35f});
      place("Lamp", Props::Lamp(kButter, 1.2f).Grounded(), {5.1f, 0, kWall - 0.5f});
      break;
    case RoomKind::Kitchen:
      place("Fridge", Props::Fridge(kCream).Grounded(), {0.1f, 0, kWall - 0.45f});
      place("Cupboard", Props::WallCupboard({0.9f, 0.5f, 0.3f}, theme.furniture), {4.9f, 2.7f, kWall});
      place("Stove", Props::Stove(kCream).Grounded(), {4.9f, 0, kWall - 0.45f});
      break;
    case RoomKind::LivingRoom:
      place("Bookcase", Props::Bookcase({0.8f, 1.3f, 0.32f}, 3, kCream, theme.furniture).Grounded(),
            {0.1f, 0, kWall - 0.3f});
      place("Books", Props::Books(5, 3), {0.1f, 0.05f * kRoomScale, kWall - 0.3f});
      place("MoreBooks", Props::Books(4, 1), {0.02f, 0.46f * kRoomScale, kWall - 0.3f});
      place("Cactus", Props::Cactus(kPink), {0.2f, 0.87f * kRoomScale, kWall - 0.3f});
      place("Picture", Props::PictureFrame("🌻", 0.5f, kPine, kButter), {4.8f, 2.2f, kWall});
      place("Lamp", Props::Lamp(kButter, 1.2f).Grounded(), {5.2f, 0, kWall - 0.5f});
      break;
    case RoomKind::Playroom:
      place("Bunting", Props::Bunting(3.2f, 0.25f), {2.6f, 3.3f, kWall});
      place("Shelf", Props::Bookcase({0.8f, 0.75f, 0.32f}, 2, kWhite, theme.furniture).Grounded(),
            {0.1f, 0, kWall - 0.3f});
      place("Rings", Props::StackingRings(), {0.1f, 0.6f * kRoomScale + 0.05f, kWall - 0.3f});
      place("Ball", Props::Ball(kRed).Grounded(), {5.0f, 0, kWall - 0.6f});
      break;
    case RoomKind::FamilyRoom:
      place("Dresser", Props::Dresser({0.8f, 0.7f, 0.4f}, theme.furniture), {0.2f, 0, kWall - 0.35f});
      place("Vase", Props::FlowerVase(kBlue, kPink), {0.2f, 0.7f * kRoomScale, kWall - 0.35f});
      place("Clock", Props::Clock(theme.accent), {4.6f, 2.1f, kWall});
      place("Plant", Props::Plant(kOrange).Grounded(), {5.1f, 0, kWall - 0.5f});
      break;
  }
}

void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Object& room = NewObject("Room", kUp * kFloorY);
  // The shell's back wall is at `kWallZ` in its own units. Taking off the scaled distance puts
  // that wall at z = `kWall`, where `DressWall` expects it.
  Place(room, "Shell", EmptyRoom(level.room), {2.5f, 0, kWall - kWallZ * kRoomScale}, kZero, kRoomScale);
  Place(room, "Grid", GridFloor(level.floor, level.floorColor, theme.furniture, level.lane));
  Place(room, "Goal", Goal(), Vec3(level.lane + 0.5f, 0, kGrid.y - 0.5f));
  DressWall(room, level);
  // The dock is no child of the lifted room, so `MiddleOf` has to bring the floor's height.
  Place("Dock", Dock(), DockCorner(level) + MiddleOf({1, 1}), kZero, 1.2f);
}

GridModel& AddPiece(GridManager& grid, std::string name, Footprint cells, const Model& model) {
  Object& object = NewObject(std::move(name), {cells.corner.x, 0, cells.corner.y});
  object.Add<BoxCollider>();
  auto& piece = object.Add<GridModel>();
  piece.Size = cells.size;
  piece.rotateAngle = 4;
  piece.model = Place(object, "Model", model, MiddleOf(cells.size) + kUp * 0.02f);
  grid.gridModels.emplace_back(piece);
  return piece;
}

GridModel& AddRobot(GridManager& grid, Fan& fan, int lane) {
  GridModel& robot = AddPiece(grid, "Robot", {{lane, 0}}, Robot());
  robot.isRoboCleaner = true;
  // A clean floor shines behind it.
  ParticleSystem& glitter = AddEffect(*robot.model, Effect::Glitter, kUp * 0.3f);
  // The effect is left switched off below; with this set, activating its object is enough to start
  // it.
  glitter.effect.playOnEnable = true;
  robot.clearParticule = glitter.object().SetActive(false);
  // Row 0 is the robot's start and gets no crumbs. Every second row repeats a heap, turned 150
  // degrees further.
  for (int z = 1; z < kGrid.y; ++z)
    Place("Crumbs", Crumbs(z % 2), Vec3(lane, 0, z) + MiddleOf({1, 1}), {0, z * 75.0f, 0})
        .Add<Crumb>(*robot.model, fan);
  return robot;
}

}  // namespace

void BuildScene() {
  Arcade::AddLevelKit();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage({.lookAt = {2.5f, kFloorY, 5.25f}, .width = 6.25f, .pitch = 56});
  BuildRoom(level);

  // She keeps out of the dock's column: for lane 3 its middle is at x 3.5 and she stands at 1.5,
  // for lane 2 it is at 2.5 and she stands at 3.5.
  Person& girl = AddPerson({.outfit = level.room}, {level.lane > 2 ? 1.5f : 3.5f, kFloorY, 6.6f},
                           kFacingCamera + (level.lane > 2 ? -16 : 16));
  girl.object().SetLocalScale(2).RotateLocal({-14, 0, 0});  // She leans back to be seen.
  auto& spectator = girl.object().Add<Arcade::Spectator>();
  spectator.framedAtWin = true;  // The result note would cover her cheer.
  Fan& fan = girl.object().Add<Fan>(spectator);
  // She holds the robot's remote out in front of her.
  const Physique& body = girl.Measurements();
  // The target is worked out in her own space and turned into a world position, so her scale and
  // lean must be set before this. Three quarters of her reach leaves the arm bent.
  girl.SetHand(Side::Left, HandPose::Grip, 0)
      .Reach(Side::Left,
             girl.object().TransformPoint({-0.08f, body.shoulderY - 0.12f, body.ArmReach() * 0.75f}), 1,
             HandRotation(Side::Left, Normalized(Vec3(0.2f, -1, -0.3f)), Normalized(Vec3(-1, 0, -0.2f))));
  Place(girl.Grip(Side::Left), "Remote", Remote(), kZero, {0, 180, 0});

  auto& grid = NewObject("GridManager").Add<GridManager>();
  grid.GridDimensions = kGrid;
  // The corner of the column's last cell, not its middle; `FinalPath` leads on from there to the
  // dock.
  grid.FinishPosition = {static_cast<float>(level.lane), 0, kGrid.y - 1.0f};
  grid.FinalPath = {DockCorner(level)};
  GridModel& robot = AddRobot(grid, fan, level.lane);
  // The robot is already in `gridModels`, so the furniture's names start at `Furniture1`.
  for (const Piece& piece : level.pieces)
    AddPiece(grid, fmt::format("Furniture{}", grid.gridModels.size()), piece.cells, FurnitureModel(piece));
  // The point hangs from the robot's model, so it travels along and her gaze follows the robot.
  girl.LookAt(robot.model->AddChild("Above", kUp * 5.0f));
}

}  // namespace Hometide::RoboCleaner
