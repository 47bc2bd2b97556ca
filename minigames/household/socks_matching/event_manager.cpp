/*
 * Subscribes the game manager and the pair counter to the round's events; a matched pair goes to
 * both, and the counter answers the last one by raising onLevelCompleted.
 */
#include "minigames/household/socks_matching/event_manager.h"

#include "minigames/household/socks_matching/game_manager.h"
#include "minigames/household/socks_matching/item_controller.h"

namespace Hometide::SocksMatching {

void EventManager::OnFirstFrame() {
  GameManager* game = &*GameManager::instance;
  onItemSelected.Add(game, &GameManager::OnItemSelected);
  onItemsMatched.Add(game, &GameManager::OnItemsMatched);
  onItemsMatched.Add(&*ItemController::instance, &ItemController::OnItemsMatched);
  onLevelCompleted.Add(game, &GameManager::OnLevelCompleted);
}

}  // namespace Hometide::SocksMatching
