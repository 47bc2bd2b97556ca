#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "minigames/kit/list_level_manager.h"

namespace Hometide::CardMatching {

inline constexpr int kCardTypeCount = 4;

struct Level {
  int room = 0;  ///< The variant of the room and of the girl's clothes.
  Color back;
  Color mat;
  std::array<std::string, kCardTypeCount> faces;  ///< An emoji for each of `CardTypes`.
  std::vector<int> rows;                          ///< How many cards lie in each, from the front.
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::CardMatching
