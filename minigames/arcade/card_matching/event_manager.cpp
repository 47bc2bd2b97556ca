#include "minigames/arcade/card_matching/event_manager.h"

#include "minigames/arcade/card_matching/card_controller.h"
#include "minigames/arcade/card_matching/game_manager.h"

namespace Hometide::CardMatching {

void EventManager::OnFirstFrame() {
  GameManager* game = &*GameManager::instance;
  onCardSelected.Add(game, &GameManager::OnCardSelected);
  onItemsMatched.Add(game, &GameManager::OnItemsMatched);
  onItemsMatched.Add(&*CardController::instance, &CardController::OnItemsMatched);
  onLevelCompleted.Add(game, &GameManager::OnLevelCompleted);
}

}  // namespace Hometide::CardMatching
