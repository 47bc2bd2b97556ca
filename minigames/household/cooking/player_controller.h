#pragma once

#include "minigames/household/cooking/service.h"
#include "minigames/household/cooking/stations.h"
#include "minigames/kit/pointer_relay.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Cooking {

/// The cook: walks to whatever is tapped, and does there what makes sense with what is in hand.
class PlayerController : public SingletonBehaviour<PlayerController> {
public:
  size_t MaxSlot = 1;
  Handle<Object> servicePlane;  ///< The tray, shown with whatever is carried.
  Slot<bool> onCarrying;

  bool IsBusy() const { return static_cast<bool>(_selectedObject); }

  const std::vector<Food>& OwnedFoods() const { return _ownedFoods; }

  void OnPointerDown(const PointerEvent& event);
  /// What the cook does on arriving at an object.
  void Extecute(const Object& station);
  /// The last recipe that uses any of these: the first that it uses, and its dish. Empty if none does.
  std::pair<std::optional<Ingredient>, Food> AvailableIngredient(
      const std::vector<Ingredient>& ingredients) const;
  /// Swaps a held ingredient for a dish, whatever the recipes say.
  void MakeFood(const Ingredient& ingredient, const Food& food);

protected:
  void OnFrame() override;

private:
  bool IsSlotFull() const { return _ownedFoods.size() + _ownedIngredient.size() >= MaxSlot; }

  void UseMachine(CraftMachine& machine);
  /// Takes the dish that what is in hand makes together with `extra`, if there is one.
  bool Combine(const Ingredient& extra);
  void TakeIngredient(const Ingredient& ingredient);
  void DropAll();
  /// Null empties the tray.
  void ShowInHand(const ObjectTemplate& model);

  std::vector<Food> _ownedFoods;
  std::vector<Ingredient> _ownedIngredient;
  Handle<Object> _selectedObject;
  Handle<Object> _carried;
};

}  // namespace Hometide::Cooking
