/*
 * Finds a dish by trying the recipes from last to first.
 */
#include "minigames/household/cooking/recipe.h"

#include <ranges>

namespace Hometide::Cooking {

std::optional<Food> MatchRecipe(const std::vector<FoodRecipe>& recipes,
                                const std::vector<Ingredient>& ingredients) {
  for (const FoodRecipe& recipe : std::views::reverse(recipes)) {
    // Names and their counts are compared: Bun and Patty make the burger, but Patty alone or with
    // two buns does not.
    if (std::ranges::is_permutation(recipe.Ingredients, ingredients, {}, &Ingredient::Name,
                                    &Ingredient::Name))
      return recipe.food;
  }
  return std::nullopt;
}

}  // namespace Hometide::Cooking
