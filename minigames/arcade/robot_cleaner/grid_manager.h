#pragma once

#include <vector>

#include "minigames/arcade/robot_cleaner/grid_model.h"
#include "template/singleton_behaviour.h"

namespace Hometide::RoboCleaner {

/// Knows the floor's grid, the pieces on it, and the robot's way out.
class GridManager : public SingletonBehaviour<GridManager> {
public:
  Vec3 FinishPosition{3, 0, 5};
  Vec2i GridDimensions{0};
  std::vector<Handle<GridModel>> gridModels;  ///< The robot included.
  std::vector<Vec3> FinalPath;

  /// Where the pieces other than `excluded` are now, even in the middle of a slide.
  GridState GetGridState(const GridModel& excluded) const;

protected:
  void OnFirstFrame() override;
};

}  // namespace Hometide::RoboCleaner
