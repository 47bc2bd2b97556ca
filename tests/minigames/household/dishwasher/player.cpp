/*
 * Wins the dishwasher level: once dragging is allowed, it carries each dish to an empty slot of
 * its type, then taps until the detergent box wants no more taps.
 */
#include "tools/playtest/player.h"

#include "minigames/household/dishwasher/dish_controller.h"
#include "minigames/household/dishwasher/game_manager.h"

namespace Hometide::Dishwasher {
namespace {

using namespace Playtest;

Handle<DishPlace> FreePlaceFor(const Dish& dish) {
  for (const auto& place : FindAll<DishPlace>()) {
    if (place->isEmpty && place->dishType == dish.dishType) return place;
  }
  // Win uses the result without a check, so the level must have an empty slot of the right type
  // for each dish in turn.
  return nullptr;
}

Routine Win(Hand& hand) {
  co_await WaitUntil([] { return GameManager::instance->canDrag; });
  co_await Wait(1.0f);
  for (const auto& dish : FindAll<Dish>()) {
    co_await hand.Drag(OnScreen(dish->object()), OnScreen(FreePlaceFor(*dish)->object()), 0.6f);
    co_await Wait(0.3f);
  }

  const Handle<DetergentBox> detergent = GameManager::instance->detergentBox;
  co_await WaitUntil([&] { return detergent->WantsTap(); });
  while (detergent->WantsTap()) {
    co_await Wait(0.5f);
    co_await hand.Tap(ScreenShare(0.5f, 0.3f));
  }
}

const Player kPlayer("Dishwasher", Win);

}  // namespace
}  // namespace Hometide::Dishwasher
