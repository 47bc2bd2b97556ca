#pragma once

#include "minigames/household/socks_matching/item_types.h"
#include "minigames/kit/list_level_manager.h"

namespace Hometide::SocksMatching {

struct Level {
  static constexpr char kListName[] = "SocksMatchingLevels";

  int room = 0;  ///< The floor's and the rug's colour variant.
  int columns = 3;
  std::vector<ItemTypes> pairs;
  /// How untidily the heap lies: 0 in neat rows, 1 tossed, each item off its place and turned further, which
  /// takes longer to scan.
  float toss = 0;

  int MatchGoal() const { return static_cast<int>(pairs.size()); }
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::SocksMatching
