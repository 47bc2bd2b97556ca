#include "minigames/household/cooking/levels.h"

namespace Hometide::Cooking {

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      {{{2, "Smoothie"}, {0, "Coffee"}}},
      {{{0, "Smoothie"}, {2, "Soup"}, {1, "Fries"}}},
      {{{1, "Coffee"}, {2, "Fries"}, {0, "Burger"}}},
      {{{0, "Burger"}, {1, "Smoothie"}, {2, "Coffee"}, {0, "HotDog"}}},
      // Two dishes from the same pan and a fryer beside them, rather than every machine at once: the last day
      // is the busiest, and its menu still fits along the bottom at a readable size.
      {{{1, "HotDog"}, {2, "Coffee"}, {0, "Burger"}, {1, "Fries"}, {2, "HotDog"}}},
  };
  return levels;
}

}  // namespace Hometide::Cooking
