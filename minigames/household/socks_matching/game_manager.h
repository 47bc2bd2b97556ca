#pragma once

#include "minigames/household/socks_matching/basket.h"
#include "minigames/household/socks_matching/item.h"
#include "minigames/household/socks_matching/levels.h"

namespace Hometide::SocksMatching {

/// Decides what becomes of a chosen item, and plays a match out.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  Handle<Basket> basket;
  bool canPlay = true;           ///< False while a pair meets.
  bool HasDragMechanic = false;  ///< Items are dragged onto the basket, not tapped.

  void InitLevel(const Level& level);

  /// Whether the item is in a slot or on its way there.
  bool Holds(const Item& item) const { return _firstPlacedItem == &item || _secondPlacedItem == &item; }

  /// Sends whatever is in the slots back.
  void ResetPlacedItems();

  void OnItemSelected(Item& item, bool isSelectedItemAlreadyPlaced);

  void OnItemsMatched() { StartRoutine(OnItemsMatchRoutine()); }

  void OnLevelCompleted() { StartRoutine(LevelCompletedRoutine()); }

protected:
  void OnCreate() override;

private:
  Routine OnItemsMatchRoutine();
  Routine LevelCompletedRoutine();

  Handle<Item> _firstPlacedItem;
  Handle<Item> _secondPlacedItem;
};

}  // namespace Hometide::SocksMatching
