#pragma once

#include "engine/canvas/picture.h"
#include "minigames/household/cooking/recipe.h"

namespace Hometide::Cooking {

/// Something that the cook walks to when it is tapped.
class TakeController : public Component {
public:
  Vec3 DetectPosition{0};
};

/// Never runs out.
class IngredientContainer : public Component {
public:
  Ingredient ingredient;
};

class Garbage : public Component {};

/// Cooks one ingredient of its type at a time, and keeps it until it is taken.
class CraftMachine : public Component {
public:
  RecipeType crafterType = RecipeType::None;
  Handle<Picture> clock;    ///< Fills as the time passes. Its parent is shown while the machine is loaded.
  Handle<Object> shaker;    ///< What throbs while it works.
  Handle<Object> contents;  ///< Where the ingredient shows: in the pan, the jug, the cup or the basket.

  bool CanUsable() const { return !_ingredient; }

  bool IsWorking() const { return _ingredient && _ingredient->IsCooking(); }

  bool CanCraft(const Ingredient& ingredient) const {
    return CanUsable() && ingredient.recipeType == crafterType;
  }

  void Craft(const Ingredient& ingredient);

  /// The finished product, if there is one.
  std::optional<Ingredient> CanTakeIngredient() const { return IsWorking() ? std::nullopt : _ingredient; }

  void RemoveIngredient();

private:
  Routine StartCrafting();

  std::optional<Ingredient> _ingredient;
  Handle<Object> _shown;
};

}  // namespace Hometide::Cooking
