#pragma once

#include <cstddef>
#include <vector>

// How a game learns its level and reports its result.
namespace Hometide::MiniGame {

/// The index of the active level in a list of `levelCount`, or 0 if it lies outside. Ask once for each scene:
/// the shell forgets a forced index. An empty list throws; one that lacks a registered level logs an error.
int ChooseLevelIndex(size_t levelCount);

template <class Level>
const Level& ChooseLevel(const std::vector<Level>& levels) {
  return levels[ChooseLevelIndex(levels.size())];
}

/// These show the result screens. A level's first result decides; later ones are ignored.
void ShowLevelCompleted();
void ShowLevelFailed();
void PlayCelebration();

}  // namespace Hometide::MiniGame
