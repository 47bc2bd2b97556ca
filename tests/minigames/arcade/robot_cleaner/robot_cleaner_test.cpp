/*
 * Checks how pieces slide in a real level, and that the grid reports pieces that do not fit its
 * cells.
 */
#include "engine/input/haptics.h"
#include "minigames/arcade/robot_cleaner/grid_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::RoboCleaner {
namespace {

using RobotCleanerTest = GameTest;

TEST_F(RobotCleanerTest, FurnitureSlidesUntilItIsStoppedAndTheRobotNeverGoesSideways) {
  StartLevel("RoboCleaner", 0);

  // The swipes run in this order on one level, each from where the last left the pieces: the robot
  // goes up to z 2 in the fifth case and comes back to 0 in the sixth.
  const struct {
    const char* piece;
    Vec2 swipe;
    Vec3 end;
  } cases[] = {
      {"Robot", {-50, 0}, {3, 0, 0}},      {"Furniture4", {0, -50}, {0, 0, 0}},  // to the edge
      {"Furniture2", {50, 0}, {3, 0, 1}},                                        // against a neighbour
      {"Furniture2", {-50, 0}, {0, 0, 1}}, {"Robot", {0, 50}, {3, 0, 2}},        // up to the sofa
      {"Robot", {0, -50}, {3, 0, 0}},
  };

  for (const auto& [name, swipe, end] : cases) {
    const auto& piece = FindObject(name)->Require<GridModel>();
    // Counted before the drag, so that each swipe must add exactly one, the robot's sideways one
    // too.
    const int haptics = Haptics::PlayCount(Haptic::MediumImpact);
    const Vec2 from = OnScreen(piece.model->Position() + kUp * 0.4f);
    Drag(from, from + swipe, 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(piece.object().Position(), end) << name;
    EXPECT_LT(Angle(piece.model->Rotation(), kNoRotation), 0.1f) << name;
    EXPECT_EQ(Haptics::PlayCount(Haptic::MediumImpact), haptics + 1) << name;
  }
}

using GridManagerTest = EngineTest;

TEST_F(GridManagerTest, NamesAPieceThatIsOffTheGrid) {
  auto& grid = NewObject("Grid").Add<GridManager>();
  grid.GridDimensions = {2, 2};
  // On a 2 by 2 grid the cells run from 0 to 1, so x 2 is outside, and x 0.5 lies between two
  // cells.
  for (Object* object : {&NewObject("Outside", {2, 0, 0}), &NewObject("Askew", {0.5f, 0, 1})}) {
    grid.gridModels.emplace_back(object->Add<GridModel>())->SetEnabled(false);
  }
  RunFrames();
  ExpectError("Outside");
  ExpectError("Askew");
}

}  // namespace
}  // namespace Hometide::RoboCleaner
