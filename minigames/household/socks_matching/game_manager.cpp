/*
 * Fills the basket's two slots and plays matches out. The first chosen item takes the left slot;
 * one of equal type takes the right, shuts canPlay and raises onItemsMatched, whose routine drops
 * the pair in, empties the slots and opens canPlay again. An item of another type goes home while
 * the first stays.
 */
#include "minigames/household/socks_matching/game_manager.h"

#include "minigames/household/socks_matching/event_manager.h"
#include "minigames/household/socks_matching/item_controller.h"
#include "minigames/household/socks_matching/ui_manager.h"
#include "shell/game_master.h"

namespace Hometide::SocksMatching {

void GameManager::OnCreate() {
  MakeInstance();
  HasDragMechanic = GameMaster::Flags().HasDragMechanicOnSocksMatching;
}

void GameManager::InitLevel(const Level& level) { ItemController::instance->itemCount = level.MatchGoal(); }

void GameManager::ResetPlacedItems() {
  for (Handle<Item>* slot : {&_firstPlacedItem, &_secondPlacedItem}) {
    // The slot is emptied before its item sets off, so Holds no longer claims it.
    if (const Handle<Item> item = std::exchange(*slot, nullptr)) item->MoveUpAndComeBackToFirstPosition();
  }
}

void GameManager::OnItemSelected(Item& item, bool isSelectedItemAlreadyPlaced) {
  if (!canPlay) {
    // It was pressed just before a pair was made, and has been lifted.
    if (!Holds(item)) item.ComeBackToArea();
    return;
  }
  const bool placedAnew = isSelectedItemAlreadyPlaced && HasDragMechanic;
  // Holds also catches an item still in flight, whose isPlaced is false until it lands.
  if (!placedAnew && (isSelectedItemAlreadyPlaced || Holds(item))) {
    ResetPlacedItems();
    item.MoveUpAndComeBackToFirstPosition();
  } else if (placedAnew || !_firstPlacedItem) {
    // An item dropped on the basket anew may be the one in the slot; the move below then replaces
    // its trip home.
    ResetPlacedItems();
    _firstPlacedItem = item;
    item.MoveToTargetPosition(*basket->leftPlaceholder);
  } else if (item.itemType == _firstPlacedItem->itemType) {
    canPlay = false;
    _secondPlacedItem = item;
    item.MoveToTargetPosition(*basket->rightPlaceholder);
    EventManager::Instance()->onItemsMatched();
  } else {
    item.ComeBackToArea();
  }
}

Routine GameManager::OnItemsMatchRoutine() {
  co_await Wait(0.4f);
  const std::array pair{_firstPlacedItem, _secondPlacedItem};
  const Vec3 middle = basket->centerPoint->Position() + kUp * _firstPlacedItem->targetPositionOffsetY;
  Tween meeting;
  for (const auto& item : pair) {
    item->SetMatched(basket->object());
    meeting = TweenMove(item->object(), middle, 0.2f).SetDelay(HasDragMechanic ? 0.2f : 0.4f);
  }
  UIManager::instance->AddProgress();
  // Both tweens share delay and length, so waiting for the last is enough.
  co_await meeting;

  basket->PlayMeetParticle();
  basket->PlayCapAnimation();
  for (const auto& item : pair) item->MoveDownAndDestroy(basket->basketBottom->Position());
  // By now both items are marked as dropping and ignore the call home, so this only clears the
  // slots.
  ResetPlacedItems();
  canPlay = true;
}

Routine GameManager::LevelCompletedRoutine() {
  canPlay = false;
  co_await Wait(1.0f);
  MiniGame::PlayCelebration();
  co_await Wait(1.4f);
  LevelManager::instance->OnLevelCompleted();
}

}  // namespace Hometide::SocksMatching
