#pragma once

#include <array>
#include <vector>

#include "minigames/arcade/card_matching/props.h"
#include "minigames/kit/list_level_manager.h"

namespace Hometide::CardMatching {

inline constexpr int kCardTypeCount = 4;

/// A theme: what is on the cards, and the table and room they are played in.
struct Level {
  int room = 0;  ///< The variant of the room and of the girl's clothes.
  CardBack back;
  std::array<CardFace, kCardTypeCount> faces;  ///< One for each of `CardTypes`.
  std::vector<int> rows;                       ///< How many cards lie in each, from the front.
  Color mat;
  Art::Artwork cloth;  ///< the table cloth's repeating pattern
  Art::Model left;     ///< things on the table beside the girl, only there to be nice
  Art::Model right;
  Art::Model wall;  ///< hung on the wall behind her, on the right
};

const std::vector<Level>& Levels();

using LevelManager = MiniGame::ListLevelManager<Level>;

}  // namespace Hometide::CardMatching
