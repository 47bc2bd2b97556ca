#pragma once

#include "minigames/kit/event_hub.h"

// What the lunchbox and the suitcase have in common: items are dragged onto placeholders until none is left.
namespace Hometide::Packing {

class Item;

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onLevelCompleted;
  Slot<const Item&, bool> onObjectSelectionChanged;  ///< The item, and whether it is held.
  Slot<const Item&> onItemPlaced;

protected:
  void OnFirstFrame() override;
};

}  // namespace Hometide::Packing
