#pragma once

#include "engine/core/slot.h"
#include "minigames/household/cooking/recipe.h"

namespace Hometide::Cooking {

/// A customer's table.
class Service : public Component {
public:
  Handle<Object> WishFoodContainer;  ///< The bubble with the wished dish, shown once the customer is there.
  Handle<Object> foodPositionContainer;
  Vec3 SpawnPoint{0};
  Vec3 ServicePosition{0};  ///< Where the customer stands.

  Slot<Service&, bool> IsCorretFoodEvent;
  Slot<Service&> PutFoodEvent;
  Slot<Service&> GoServiceEvent;
  Slot<Service&> CleanPlaneEvent;

  const std::optional<Food>& WishFood() const { return _wishFood; }

  bool IsServed() const { return static_cast<bool>(_food); }

  void SetFood(const Food& food);
  /// Tells the customer too. A table that has been served refuses any dish, and tells nobody.
  bool IsCorrectFood(const Food& food);
  void PutFood(const Food& food);
  void CleanPlane();

private:
  std::optional<Food> _wishFood;
  Handle<Object> _wishModel;
  Handle<Object> _food;
};

}  // namespace Hometide::Cooking
