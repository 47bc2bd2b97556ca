#pragma once

#include "art/modelling/model.h"
#include "minigames/household/cooking/recipe.h"

namespace Hometide::Cooking {

inline constexpr Vec3 kStationSize{0.7f, 0.42f, 0.56f};
inline constexpr float kTableHeight = 0.52f;

/// A low cupboard for a machine to stand on, with a sign of what it makes.
Art::Model Stand(Color color, const std::string& emoji);
Art::Model Crate();
Art::Model Bin();
Art::Model CafeTable(Color cloth);
/// Windows, a clock, bunting and shelves, for a wall at z 0.
Art::Model WallDecor(Color accent);
/// What a customer's wish floats in front of.
Art::Model Bubble();
Art::Model Tray();
/// In the head's own units.
Art::Model ChefHat();

struct Appliance {
  Art::Model model;
  Vec3 contents;  ///< Where its load shows.
};

Appliance ApplianceOf(RecipeType type);

}  // namespace Hometide::Cooking
