#pragma once

#include "art/modelling/model.h"
#include "minigames/household/cooking/recipe.h"

namespace Hometide::Cooking {

inline constexpr Vec3 kStationSize{0.64f, 0.42f, 0.56f};
inline constexpr float kTableHeight = 0.52f;
inline constexpr Vec3 kCrateSize{0.46f, 0.3f, 0.44f};

/// A low cupboard for a machine to stand on, with a sign of what it makes.
Art::Model Stand(Color color, const std::string& emoji);
/// What an ingredient looks like as it lies in its crate, in a box 100 wide and high: SVG elements, or empty
/// where its emoji already shows it so.
std::string IngredientSvg(const std::string& name);
/// With a label of what is in it: the same picture as on the recipe cards.
Art::Model Crate(const std::string& ingredient, Color label);
Art::Model Bin();
Art::Model CafeTable(Color cloth);
/// Windows, a menu board, a clock, bunting and shelves, for a wall at z 0; each level has its own.
Art::Model WallDecor(int level, Color accent);
/// What a customer's wish floats in front of.
Art::Model Bubble(Color rim);
Art::Model Tray();
/// In the head's own units.
Art::Model ChefHat();

struct Appliance {
  Art::Model model;
  Vec3 contents;  ///< Where its load shows.
};

Appliance ApplianceOf(RecipeType type);

}  // namespace Hometide::Cooking
