#include "minigames/arcade/card_matching/game_manager.h"

#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/card_matching/event_manager.h"
#include "minigames/arcade/card_matching/levels.h"

namespace Hometide::CardMatching {

void GameManager::OnCardSelected(Card& card) {
  if (card.isSelected || _secondPlacedItem) return;
  card.OnCardSelected();
  if (!_firstPlacedItem) {
    _firstPlacedItem = card;
    return;
  }
  canPlay = false;
  _secondPlacedItem = card;
  StartRoutine(TestPair());
}

void GameManager::ResetPlacedItems() {
  _firstPlacedItem = _secondPlacedItem = nullptr;
  canPlay = !_won;
}

Routine GameManager::TestPair() {
  if (_firstPlacedItem->cardType == _secondPlacedItem->cardType) {
    EventManager::Instance()->onItemsMatched();
    co_return;
  }
  co_await Wait(0.6f);
  _firstPlacedItem->OnWrongMatch();
  _secondPlacedItem->OnWrongMatch();
  onWrongMatch();
}

Routine GameManager::MatchRoutine() {
  const Handle<Object> first = _firstPlacedItem->object();
  const Handle<Object> second = _secondPlacedItem->object();
  co_await Wait(0.4f);
  TweenMove(first, centerPoint, Card::kMoveSeconds);
  co_await TweenMove(second, centerPoint, Card::kMoveSeconds);
  Haptics::Play(Haptic::Success);
  starConfetti->Play();
  TweenScale(first, 0, Card::kMoveSeconds);
  co_await TweenScale(second, 0, Card::kMoveSeconds);
  first->SetActive(false);
  second->SetActive(false);
  ResetPlacedItems();
}

Routine GameManager::LevelCompletedRoutine() {
  _won = true;
  canPlay = false;
  co_await Wait(1);
  MiniGame::PlayCelebration();
  co_await Wait(1.4f);
  LevelManager::instance->OnLevelCompleted();
}

}  // namespace Hometide::CardMatching
