#pragma once

#include <vector>

#include "engine/core/math.h"
#include "minigames/household/dishwasher/dish_type.h"

namespace Hometide::Dishwasher {

/// The largest mat that the counter and the view have room for.
inline constexpr Vec2 kMatSize{0.88f, 0.78f};
/// The least width and depth of a dish on screen and to the touch: a fork is easy to miss.
inline constexpr Vec3 kLeastSize{0.1f, 0.06f, 0.1f};

/// The room that a dish takes on the mat, and the size of its collider.
Vec3 Footprint(DishType type);

/// Where the dishes wait, and the mat under them.
struct MatLayout {
  std::vector<Vec3> positions;  ///< Under the middle of each dish, on the mat.
  Vec2 size;
  Vec3 center;
};

/// The dishes lie in rows from the back, in their order, in as few rows as the mat's width allows, and with
/// the rows as even as that order allows. Few dishes lie further apart, on a smaller mat whose front edge
/// is that of the largest one, centred on `center`.
MatLayout LayOnMat(const std::vector<DishType>& dishes, Vec3 center);

}  // namespace Hometide::Dishwasher
