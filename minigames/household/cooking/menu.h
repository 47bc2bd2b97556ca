#pragma once

#include "minigames/household/cooking/recipe.h"

namespace Hometide::Cooking {

/// Every recipe. Its models are about 0.3 across, and stand on their origins.
const std::vector<FoodRecipe>& Menu();
const FoodRecipe& RecipeOf(const std::string& dish);
/// The picture of an ingredient or a dish, for signs.
std::string EmojiOf(const std::string& name);

}  // namespace Hometide::Cooking
