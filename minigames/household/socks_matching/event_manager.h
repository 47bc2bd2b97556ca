#pragma once

#include "minigames/kit/event_hub.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::SocksMatching {

class Item;

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onLevelCompleted;
  Slot<Item&, bool> onItemSelected;  ///< With whether it lay in the basket already.
  Slot<> onItemsMatched;
  Slot<Item&, bool> onItemHeld;  ///< When dragging takes an item up, and when it lets it go.

protected:
  void OnFirstFrame() override;
};

using InputManager = MiniGame::InputManager<EventManager>;

}  // namespace Hometide::SocksMatching
