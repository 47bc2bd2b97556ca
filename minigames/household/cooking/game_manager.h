#pragma once

#include "minigames/household/cooking/recipe.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Cooking {

/// Holds the recipes for the whole run.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  std::vector<FoodRecipe> FoodRecipes;

  /// The object template of the recipe holder, which carries this manager.
  static constexpr char kTemplateName[] = "CookingInitializer";

  /// A load hook, before the first scene: makes the recipe holder from its template, for the whole run.
  static void Initialize();
  /// The template that stands in when no load hook has put one of that name among the resources.
  static void BuildRecipeHolder(Object& holder);

protected:
  void OnCreate() override;
};

}  // namespace Hometide::Cooking
