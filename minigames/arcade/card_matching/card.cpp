#include "minigames/arcade/card_matching/card.h"

#include "engine/tween/tweens.h"
#include "minigames/arcade/card_matching/game_manager.h"

namespace Hometide::CardMatching {

void Card::OnCreate() {
  _initialPosition = object().Position();
  _initialRotation = object().Rotation();
}

void Card::OnCardSelected() {
  isSelected = true;
  TweenRotate(object(), Vec3(0, 0, 180), kMoveSeconds);
  TweenMove(object(), _initialPosition + kUp * 0.5f, kMoveSeconds);
}

void Card::ComeBackInitialPosition() {
  isSelected = false;
  TweenMove(object(), _initialPosition, kMoveSeconds);
  TweenRotate(object(), _initialRotation, kMoveSeconds).OnComplete([] {
    GameManager::instance->ResetPlacedItems();
  });
}

void Card::OnWrongMatch() {
  TweenShakeRotation(object(), Vec3(10), 0.4f).TieTo(this).OnComplete([this] { ComeBackInitialPosition(); });
}

Routine Card::InitialCardAnim() {
  OnCardSelected();
  co_await Wait(1.8f);
  ComeBackInitialPosition();
  co_await Wait(kMoveSeconds);
  _isInitialAnimEnd = true;
}

}  // namespace Hometide::CardMatching
