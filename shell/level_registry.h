#pragma once

#include <map>
#include <string>

#include "shell/game_type.h"

namespace Hometide {

/// What the shell knows of one game: its levels, their scenes and its callout. The games differ only in
/// data, so one record serves them all.
struct ILevelManager {
  /// The stored key of the game's level counter.
  std::string name;
  int levelCount = 0;
  bool showCallout = true;
  std::string calloutKey;
  std::string defaultCallout;
  /// "{}" in it stands for the level number.
  std::string scene;
  /// The scene for devices that cannot simulate strand hair, if the game needs one.
  std::string fallbackScene;

  int LevelCount() const { return levelCount; }

  bool ShowCallout() const { return showCallout; }

  std::string CalloutText() const;
  std::string GetScene(int level) const;
};

const std::map<GameType, ILevelManager>& LevelRegistry();

/// The cooking game has no game type, so no level order can reach it.
const ILevelManager& CookingLevelManager();

}  // namespace Hometide
