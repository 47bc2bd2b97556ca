#include "minigames/arcade/card_matching/card_controller.h"

#include "engine/input/haptics.h"
#include "minigames/arcade/card_matching/event_manager.h"
#include "minigames/arcade/card_matching/game_manager.h"
#include "minigames/kit/pointer_ray.h"

namespace Hometide::CardMatching {

void CardController::OnEnable() {
  InputManager::Instance->OnPointerDownEvent.Set(this, [this](const PointerEvent&) { OnPointDown(); });
}

void CardController::OnDisable() {
  if (InputManager::Instance) InputManager::Instance->OnPointerDownEvent.Clear();
}

void CardController::OnFirstFrame() {
  _cards = FindAll<Card>();
  itemCount = static_cast<int>(_cards.size()) / 2;
  if (itemCount == 0) return LogError("The card-matching level has no pair of cards.");
  StartRoutine(PlayInitialCardAnims());
}

Routine CardController::PlayInitialCardAnims() {
  co_await Wait(0.4f);
  for (const auto& card : _cards) card->PlayInitialCardAnim();
  co_await WaitUntil([this] { return _cards.back()->IsInitialAnimEnd(); });
  GameManager::instance->canPlay = true;
}

void CardController::OnPointDown() {
  if (!GameManager::instance->canPlay) return;
  const auto hit = MiniGame::PointerHit(kReach);
  if (!hit || hit->object->tag != kCardTag) return;
  Card* card = hit->object->Get<Card>();
  if (!card) return LogError("The object {} is tagged \"{}\" but is no card.", hit->object->name, kCardTag);
  EventManager::Instance()->onCardSelected(*card);
  Haptics::Play(Haptic::LightImpact);
}

void CardController::OnItemsMatched() {
  if (--itemCount <= 0) EventManager::Instance()->onLevelCompleted();
}

}  // namespace Hometide::CardMatching
