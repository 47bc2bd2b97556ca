#pragma once

#include "engine/core/slot.h"
#include "minigames/household/cooking/service.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Cooking {

/// Places the orders one by one, clears each table after it is served, and ends the level after the last.
class LevelManager : public SingletonBehaviour<LevelManager> {
public:
  static constexpr float kPause = 4;  ///< Seconds between orders, and for a customer to enjoy the dish.

  struct Order {
    Handle<Service> table;
    Food food;
  };

  std::vector<Order> orders;  ///< Placed from the last to the first.
  Slot<> onLastServed;        ///< As the result comes up.

  void NextLevel();
  /// Gives the level up. No rule calls for that: customers wait without limit.
  void Restart();

protected:
  void OnFirstFrame() override { StartRoutine(PlaceOrders()); }

private:
  Routine PlaceOrders();
  Routine SeeToOrder(Order order);

  size_t _ordersCleared = 0;
};

}  // namespace Hometide::Cooking
