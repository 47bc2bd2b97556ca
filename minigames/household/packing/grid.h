#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Hometide::Packing {

inline constexpr float kCell = 1.3f;

/// A rectangle of cells. Columns count from the left and rows from the back.
struct Area {
  Vec2i corner{0};
  Vec2i cells{1};

  Vec2 Size() const { return Vec2(cells) * kCell; }
};

/// The floor of a lunchbox or a suitcase.
struct Grid {
  Vec2i cells{1};

  Vec2 Size() const { return Vec2(cells) * kCell; }

  /// The middle of the area, from the middle of the grid.
  Vec3 Offset(const Area& area) const {
    const Vec2 offset = Vec2(area.corner) * kCell + (area.Size() - Size()) / 2.0f;
    return {offset.x, 0, -offset.y};
  }

  /// Throws, naming the level, unless the areas lie inside the grid and apart from each other.
  void Validate(const std::vector<Area>& areas, const std::string& level) const;
};

}  // namespace Hometide::Packing
