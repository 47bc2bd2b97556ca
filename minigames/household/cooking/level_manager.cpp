/*
 * Runs the orders as overlapping routines: one hands dishes to tables that are free, another per
 * order waits for the serving, clears up and counts.
 */
#include "minigames/household/cooking/level_manager.h"

#include <ranges>

#include "minigames/kit/level_flow.h"

namespace Hometide::Cooking {

void LevelManager::NextLevel() {
  onLastServed();
  MiniGame::ShowLevelCompleted();
}

void LevelManager::Restart() { MiniGame::ShowLevelFailed(); }

Routine LevelManager::PlaceOrders() {
  co_await Wait(1);
  for (const Order& order : std::views::reverse(orders)) {
    co_await WaitWhile([&order] { return order.table->WishFood().has_value(); });
    StartRoutine(SeeToOrder(order));
    co_await Wait(kPause);
  }
}

Routine LevelManager::SeeToOrder(Order order) {
  order.table->SetFood(order.food);
  co_await WaitUntil([&order] { return order.table->IsServed(); });
  co_await Wait(kPause);
  order.table->CleanPlane();
  // Orders can finish out of turn, so a count finds the last: of 3, the third clearing goes on to
  // NextLevel().
  if (++_ordersCleared < orders.size()) co_return;
  co_await Wait(0.5f);
  NextLevel();
}

}  // namespace Hometide::Cooking
