/*
 * Joins the packing events to the game manager and the item controller, whose instances must both
 * exist by the first frame.
 */
#include "minigames/household/packing/event_manager.h"

#include "minigames/household/packing/game_manager.h"
#include "minigames/household/packing/item_controller.h"

namespace Hometide::Packing {

void EventManager::OnFirstFrame() {
  onLevelCompleted.Add(&*GameManager::instance, &GameManager::OnLevelCompleted);
  onObjectSelectionChanged.Add(&*ItemController::instance, &ItemController::SetPlaceHoldersVisible);
  onItemPlaced.Add(&*ItemController::instance, &ItemController::OnItemPlaced);
}

}  // namespace Hometide::Packing
