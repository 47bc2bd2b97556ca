/*
 * Connects the game's events to their handlers on the first frame: completing the level goes to
 * the game manager, the four garbage events to the garbage controller.
 */
#include "minigames/household/garbage_drag/event_manager.h"

#include "minigames/household/garbage_drag/game_manager.h"
#include "minigames/household/garbage_drag/garbage_controller.h"

namespace Hometide::GarbageSeparate {

void EventManager::OnFirstFrame() {
  // Both instances are dereferenced here, so they must exist by the first frame.
  onLevelCompleted.Add(&*GameManager::instance, &GameManager::OnLevelCompleted);
  GarbageController* controller = &*GarbageController::instance;
  onGarbagePlaced.Add(controller, &GarbageController::OnGarbagePlaced);
  onGarbageSelected.Add(controller, &GarbageController::OnGarbageSelected);
  onGarbageLeaved.Add(controller, &GarbageController::OnGarbageLeaved);
  onGarbageOutOfTheScene.Add(controller, &GarbageController::OnGarbageOutOfTheScene);
}

}  // namespace Hometide::GarbageSeparate
