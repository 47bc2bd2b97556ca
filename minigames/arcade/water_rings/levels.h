#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace Hometide::WaterRing {

/// The animal that the toy's case is shaped like.
enum class Animal { Frog, Bear, Cat, Rabbit };

struct Level {
  Animal animal;
  Color shell;
  Color button;
  Color water;
  std::vector<std::string> swimmers;  ///< Emoji, painted on the back of the tank.
  int ringCount;
  std::vector<Vec2> hooks;  ///< The foot of each, from the middle of the tank's bottom.
  /// Round rocks grown out of the side walls, that thrown rings glance off: x and y as the hooks', and the
  /// radius. Against a wall, no ring can settle round one's crown as it would on a free-standing rock.
  std::vector<Vec3> rocks = {};
};

const std::vector<Level>& Levels();

}  // namespace Hometide::WaterRing
