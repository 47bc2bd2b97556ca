#pragma once

#include "minigames/household/common/litter.h"
#include "minigames/kit/list_level_manager.h"

namespace Hometide::GarbageSeparate {

/// A narrow yard for three bins, and a wide one for five.
enum class LevelTypes { TYPE_ONE, TYPE_TWO };

struct Level {
  /// The name of the list asset, spelled as the data has it.
  static constexpr char kListName[] = "GarbageSeperateLevels";

  LevelTypes levelType = LevelTypes::TYPE_ONE;
  int garden = 0;  ///< The backdrop's variant.
  float viewWidth = 0;
  std::vector<Household::GarbageType> bins;  ///< From the left.
  int columns = 0;
  std::vector<Household::Litter> litter;  ///< In rows, from the far left.
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::GarbageSeparate
