/*
 * Builds a fresh map of taken cells from the pieces' present positions at each request, and checks
 * the layout once at the start.
 */
#include "minigames/arcade/robot_cleaner/grid_manager.h"

namespace Hometide::RoboCleaner {

GridState GridManager::GetGridState(const GridModel& excluded) const {
  GridState grid(GridDimensions);
  for (const auto& piece : gridModels) {
    // Left on the grid, a piece would block its own slide.
    if (piece != &excluded) grid.Occupy(piece->Cells());
  }
  return grid;
}

void GridManager::OnFirstFrame() {
  for (const auto& piece : gridModels) {
    const Vec3 position = piece->object().Position();
    // Cells() cuts positions to whole numbers, so a piece at x 1.5 fails this.
    const bool onCorner = Vec2(piece->Cells().corner) == Vec2(position.x, position.z);
    if (!onCorner || !GetGridState(*piece).Fits(piece->Cells()))
      LogError("The piece {} does not stand on free cells of the grid.", piece->object().name);
  }
}

}  // namespace Hometide::RoboCleaner
