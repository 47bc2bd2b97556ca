/*
 * Puts the menu's recipes among the resources and makes the lasting object whose GameManager
 * gathers them into FoodRecipes.
 */
#include "minigames/household/cooking/game_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "minigames/household/cooking/menu.h"

namespace Hometide::Cooking {

void GameManager::Initialize() {
  // This has to come before the holder is made, because OnCreate loads whatever is under "Recipes"
  // by then.
  for (const FoodRecipe& recipe : Menu()) Resources<FoodRecipe>::Add("Recipes/" + recipe.food.Name, recipe);
  const ObjectTemplate* holder = Resources<ObjectTemplate>::Load(kTemplateName);
  Instantiate(holder ? *holder : BuildRecipeHolder).KeepAcrossScenes();
}

void GameManager::BuildRecipeHolder(Object& holder) {
  holder.name = kTemplateName;
  holder.Add<GameManager>();
}

void GameManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  for (const FoodRecipe* recipe : Resources<FoodRecipe>::LoadAll("Recipes")) FoodRecipes.push_back(*recipe);
}

}  // namespace Hometide::Cooking
