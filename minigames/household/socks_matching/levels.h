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
  /// Where the basket stands: off the middle by this much in x, turned by as many degrees as it is off.
  float basketX = 0;
  /// The rug's corners: 0 nearly square, 1 as round as its sides allow.
  float rugRound = 0;
  /// Every other row lies half a place over, as a heap tipped out of a bag lies, not as one laid out.
  bool staggered = false;

  int MatchGoal() const { return static_cast<int>(pairs.size()); }
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::SocksMatching
