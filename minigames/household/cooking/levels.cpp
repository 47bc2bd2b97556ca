#include "minigames/household/cooking/levels.h"

namespace Hometide::Cooking {

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      {{{2, "Smoothie"}, {0, "Coffee"}}},
      {{{0, "Smoothie"}, {2, "Soup"}, {1, "Fries"}}},
      {{{1, "Coffee"}, {2, "Fries"}, {0, "Burger"}}},
      {{{0, "Burger"}, {1, "Smoothie"}, {2, "Coffee"}, {0, "HotDog"}}},
      // Every machine at once, for the busiest day; one dish from the pan rather than two keeps its menu
      // along the bottom at full size.
      {{{1, "HotDog"}, {2, "Coffee"}, {0, "Smoothie"}, {1, "Fries"}, {2, "HotDog"}}},
  };
  return levels;
}

}  // namespace Hometide::Cooking
