#pragma once

#include "minigames/household/cooking/recipe.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Cooking {

/// Holds the recipes for the whole run.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  std::vector<FoodRecipe> FoodRecipes;

  /// A load hook, before the first scene.
  static void Initialize();

protected:
  void OnCreate() override;
};

}  // namespace Hometide::Cooking
