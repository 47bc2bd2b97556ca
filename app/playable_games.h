#pragma once

#include <string>
#include <vector>

#include "shell/game_type.h"

namespace Hometide {

/// A game in one of its forms, as the tools name it.
struct PlayableGame {
  std::string name;
  int levelCount = 0;
  /// The game type that the shell counts it as.
  GameType type = GameType::Shaving;
  /// Its scene, if that is not the one that the registry picks. "{}" in it stands for the level number.
  std::string scene;
  /// Played as on a device without strand hair.
  bool fallback = false;
  /// Its callout, if that is not its game type's.
  std::string callout;

  /// Makes this the only game of the level order, and loads the level.
  void Open(int level) const;
};

/// Every game whose scenes are in the build, in and out of the rotation.
std::vector<PlayableGame> PlayableGames();
/// Throws `std::invalid_argument` for a game or a level that is not in the build.
PlayableGame FindPlayableGame(const std::string& name, int level);
/// The name of the game that the level order has come to.
std::string ActiveGameName();

}  // namespace Hometide
