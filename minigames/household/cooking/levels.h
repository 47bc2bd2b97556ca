#pragma once

#include <string>

#include <vector>

namespace Hometide::Cooking {

struct Level {
  struct Order {
    int table = 0;  ///< From the left.
    std::string dish;
  };

  /// Placed from the last to the first. The kitchen gets whatever they need.
  std::vector<Order> orders;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Cooking
