#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Hometide::Cooking {

/// The machine that cooks an ingredient.
enum class RecipeType { None, Furnace, Blender, CoffeeMachine, DeepFryer };

struct Ingredient {
  std::string Name;
  float MakingTime = 0;  ///< Seconds of cooking that it still needs.
  RecipeType recipeType = RecipeType::None;
  ObjectTemplate Model;

  bool IsCooking() const { return MakingTime > 0; }
};

struct Food {
  std::string Name;
  ObjectTemplate FoodModel;
  ObjectTemplate FoodIcon;  ///< The dish, centred and sized for a wish bubble.
};

struct FoodRecipe {
  Food food;
  std::vector<Ingredient> Ingredients;
};

/// The dish that is made of exactly these, in any order. Of two such recipes the later wins.
std::optional<Food> MatchRecipe(const std::vector<FoodRecipe>& recipes,
                                const std::vector<Ingredient>& ingredients);

}  // namespace Hometide::Cooking
