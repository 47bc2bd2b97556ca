#pragma once

#include "engine/core/color.h"
#include "minigames/household/dishwasher/dish_type.h"
#include "minigames/kit/list_level_manager.h"

namespace Hometide::Dishwasher {

/// What was eaten, and so is left on the dishes.
enum class Meal { Breakfast, Cake, Soup, Berries, Spaghetti };

struct Level {
  static constexpr char kListName[] = "DishwasherLevels";

  int kitchen = 0;  ///< The room's colour variant.
  Color machine;
  Color mat;  ///< The cloth that the dishes wait on.
  Meal meal = Meal::Breakfast;
  std::vector<DishType> dishes;  ///< In their order on the counter, from the front left.
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::Dishwasher
