/*
 * Closes the level: after a pause it takes the last worksheet away with applause, then pauses
 * again before the completion is shown.
 */
#include "minigames/household/homework/game_manager.h"

#include "minigames/household/homework/level_manager.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Homework {

Routine GameManager::LevelCompletedRoutine() {
  co_await Wait(0.8f);
  LevelManager::instance->PlayStageTransitionAnimation();
  co_await Wait(0.8f);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::Homework
