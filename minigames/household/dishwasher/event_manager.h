#pragma once

#include <string>

#include "minigames/kit/event_hub.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::Dishwasher {

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onDetergentProcessStarted;
  Slot<> onDetergentProcessEnded;
  Slot<const std::string&, bool> onObjectSelectionChanged;  ///< The dish's name, and whether it is held.
  Slot<const Object&, bool> onDishHeld;                     ///< The same, with the dish itself.
  Slot<> onLevelCompleted;
  Slot<> onDishwasherProcessStarted;
  Slot<> onInsideCameraProcessStarted;
  Slot<> onCleanDishesCameraProcessStarted;
  Slot<bool> onDishesMoving;
  Slot<> onCleanDirt;
  Slot<> onCleaningEnded;

protected:
  void OnFirstFrame() override;
};

using InputManager = MiniGame::InputManager<EventManager>;

}  // namespace Hometide::Dishwasher
