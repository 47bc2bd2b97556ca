#pragma once

#include "minigames/arcade/card_matching/card.h"
#include "minigames/kit/event_hub.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::CardMatching {

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onLevelCompleted;
  Slot<Card&> onCardSelected;
  Slot<> onItemsMatched;

protected:
  void OnFirstFrame() override;
};

using InputManager = MiniGame::InputManager<EventManager>;

}  // namespace Hometide::CardMatching
