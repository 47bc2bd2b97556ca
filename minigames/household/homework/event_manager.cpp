/*
 * Connects the two completion events to their handlers on the first frame, by which time both
 * manager instances must exist.
 */
#include "minigames/household/homework/event_manager.h"

#include "minigames/household/homework/game_manager.h"
#include "minigames/household/homework/level_manager.h"

namespace Hometide::Homework {

void EventManager::OnFirstFrame() {
  onLevelCompleted.Add(&*GameManager::instance, &GameManager::OnLevelCompleted);
  onStageCompleted.Add(&*LevelManager::instance, &LevelManager::OnStageCompleted);
}

}  // namespace Hometide::Homework
