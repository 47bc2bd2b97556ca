/*
 * Holds the events through which the sorting game's parts signal one another, with their handlers
 * attached on the first frame.
 */
#pragma once

#include "minigames/kit/event_hub.h"

namespace Hometide::GarbageSeparate {

class Garbage;

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onLevelCompleted;
  Slot<> onGarbagePlaced;
  Slot<> onGarbageSelected;
  Slot<> onGarbageLeaved;
  Slot<Garbage&> onGarbageOutOfTheScene;

protected:
  void OnFirstFrame() override;
};

}  // namespace Hometide::GarbageSeparate
