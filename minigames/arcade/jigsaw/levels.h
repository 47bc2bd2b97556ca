#pragma once

#include "minigames/arcade/jigsaw/tiles.h"

namespace Hometide::Jigsaw {

struct Level {
  Art::Artwork (*picture)();
  Cut cut;
  std::vector<int> missing;  ///< in the order in which they lie on the table
  Color border;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Jigsaw
