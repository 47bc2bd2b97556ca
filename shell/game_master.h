#pragma once

#include <string>
#include <vector>

#include "shell/game_type.h"
#include "shell/level_registry.h"

/// The level sequencer: which game and level come next, and what happens when one ends. Games ask it for
/// their level and read its flags; they report results to the UI module.
namespace Hometide::GameMaster {

/// Set at start-up, from the cached remote values and the graphics device.
struct FeatureFlags {
  bool TressoraPluginSupported = true;
  bool PreviewShaving = true;
  bool PreviewHairKnitting = true;
  bool HasDragMechanicOnSocksMatching = false;
  bool UseSprayCanForHairPaintBottom = false;
  bool UseSprayCanForHairPaintFull = true;
};

/// A load hook, before the first scene.
void Init();

FeatureFlags& Flags();
/// The level order. It is never empty.
std::vector<GameType>& GameTypes();

GameType GetActiveGame();
/// The level to play in the active game. Uses up a forced index.
int GetActiveLevel();
/// The next `GetActiveLevel` returns this, once.
void SetForceLevelIndex(int level);
/// How many levels have been completed.
int GetProgress();
/// The game's name in analytics, such as "hair_painting_full".
std::string GetGameName(GameType type);

/// Loads the active level.
void LevelRestarted();
/// Loads it again after a rewarded advertisement, as a further try of the same play.
void LevelRetried();
/// Reports the level as completed, with "win", "lose" or "skip", and loads the next.
void LevelCompleted(const std::string& reason);
/// Reports the level as failed, with "restart_button" or "game_closed". Loads nothing.
void LogLevelFailedAnalytics(const std::string& reason);
/// Leaving the level now will not be reported as "game_closed".
void ClearLevelStarted();

/// A cached remote value, or the default if there is none or it does not parse.
std::string GetRemoteValue(const std::string& key, const std::string& defaultValue);
int GetRemoteValue(const std::string& key, int defaultValue);
float GetRemoteValue(const std::string& key, float defaultValue);

}  // namespace Hometide::GameMaster
