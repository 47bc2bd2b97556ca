/*
 * Checks a level's layout by entering the cells of its areas in a set, and throws at the first bad
 * one.
 */
#include "minigames/household/packing/grid.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace Hometide::Packing {

void Grid::Validate(const std::vector<Area>& areas, const std::string& level) const {
  std::set<std::pair<int, int>> taken;
  for (const Area& area : areas) {
    for (int x = area.corner.x; x < area.corner.x + area.cells.x; ++x) {
      for (int y = area.corner.y; y < area.corner.y + area.cells.y; ++y) {
        // In a 3 by 2 grid, the last cell that passes is 2, 1. A repeat makes emplace report
        // false.
        if (x < 0 || y < 0 || x >= cells.x || y >= cells.y || !taken.emplace(x, y).second)
          throw std::logic_error(
              fmt::format("In \"{}\", cell {}, {} is outside or taken twice.", level, x, y));
      }
    }
  }
}

}  // namespace Hometide::Packing
