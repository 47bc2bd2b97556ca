/*
 * Holds the two signals through which a solved stage and a finished level are announced.
 */
#pragma once

#include "minigames/kit/event_hub.h"

namespace Hometide::Homework {

class EventManager : public MiniGame::EventHub<EventManager> {
public:
  Slot<> onLevelCompleted;
  Slot<> onStageCompleted;

protected:
  void OnFirstFrame() override;
};

}  // namespace Hometide::Homework
