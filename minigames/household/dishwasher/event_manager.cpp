/*
 * Connects the level's events to the controllers that answer them, on the first frame. A sender
 * needs to know just the event: DishWasherController can start GameManager's camera routine
 * without including its header.
 */
#include "minigames/household/dishwasher/event_manager.h"

#include "minigames/household/dishwasher/dish_controller.h"
#include "minigames/household/dishwasher/dish_placeholders_controller.h"
#include "minigames/household/dishwasher/dish_washer_controller.h"
#include "minigames/household/dishwasher/game_manager.h"

namespace Hometide::Dishwasher {

void EventManager::OnFirstFrame() {
  // The slots are given plain pointers, so all four controllers used here have to exist by the
  // first frame.
  GameManager* game = &*GameManager::instance;
  onDetergentProcessStarted.Add(game, &GameManager::OnDetergentProcessStarted);
  onDetergentProcessEnded.Add(game, &GameManager::OnDetergentProcessEnded);
  onLevelCompleted.Add(game, &GameManager::OnLevelCompleted);
  onDishwasherProcessStarted.Add(game, &GameManager::OnDishwasherProcessStarted);
  onInsideCameraProcessStarted.Add(game, &GameManager::OnInsideCameraProcessStarted);
  onCleanDishesCameraProcessStarted.Add(game, &GameManager::OnCleanDishesCameraProcessStarted);

  onObjectSelectionChanged.Add(&*DishPlaceholdersController::instance,
                               &DishPlaceholdersController::SetPlaceHoldersVisible);
  // Feeds PartsMayMove, which holds the baskets still while a dish is on the move.
  onDishesMoving.Add(&*DishWasherController::instance, &DishWasherController::OnDishesMoving);
  onCleanDirt.Add(&*DishController::instance, &DishController::OnCleanDirt);
  onCleaningEnded.Add(&*DishController::instance, &DishController::OnCleaningEnded);
}

}  // namespace Hometide::Dishwasher
