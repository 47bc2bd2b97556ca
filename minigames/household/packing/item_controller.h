#pragma once

#include "minigames/household/packing/item.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Packing {

/// Lets the player carry the items, and counts those that are left. A game says which placeholders an item
/// lights and which one it is dropped on.
class ItemController : public MiniGame::FirstInstance<ItemController> {
public:
  static constexpr float kCarryHeight = 1.5f;
  static constexpr float kRayLength = 1000;

  int ItemsLeft() const { return _itemCount; }

  void SetPlaceHoldersVisible(const Item& item, bool isActive);
  void OnItemPlaced(const Item&);

protected:
  explicit ItemController(Flight flight) : _flight(flight) {}

  virtual bool Lights(const Item& item, const Placeholder& placeholder) const = 0;
  /// The lit placeholder that the item is let go over, or null.
  virtual Placeholder* FindTarget(const Item& item) const = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Pick();
  void Carry();
  void Drop();

  Flight _flight;
  int _itemCount = 0;
  Handle<Item> _selectedItem;
  float _mZCoord = 0;  // the item's depth on the screen when it was picked
};

}  // namespace Hometide::Packing
