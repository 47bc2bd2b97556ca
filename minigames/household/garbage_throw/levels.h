#pragma once

#include <vector>

#include "minigames/household/common/litter.h"

namespace Hometide::GarbageSeparatev2 {

struct Level {
  int garden = 0;                            ///< The backdrop's variant.
  std::vector<Household::GarbageType> bins;  ///< From the left.
  std::vector<Household::Litter> litter;     ///< In the order of showing.
  int goal = 0;                              ///< How many must land in the right bin.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::GarbageSeparatev2
