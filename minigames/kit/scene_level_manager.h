#pragma once

#include <utility>

#include "minigames/kit/level_flow.h"
#include "minigames/kit/singleton.h"

namespace Hometide::MiniGame {

/// The waits at the end of a level, in seconds of game time.
struct ResultTiming {
  float beforeCelebration = 0;
  float afterCelebration = 1;
  float beforeFailure = 1;
};

/// The level manager of a game whose scene is built for one level (see `ChooseLevel`): it knows whether
/// the level still runs, and ends it once. `Game` is any type of the game's own.
template <class Game>
class SceneLevelManager : public SingletonBehaviour<SceneLevelManager<Game>> {
public:
  explicit SceneLevelManager(ResultTiming timing = {}) : _timing(timing) {}

  /// True until the first result.
  bool IsContinue = true;

  void LevelCompleted() {
    if (std::exchange(IsContinue, false)) this->StartRoutine(LevelCompletedRoutine());
  }

  void LevelFailed() {
    if (std::exchange(IsContinue, false)) this->After(_timing.beforeFailure, ShowLevelFailed);
  }

private:
  Routine LevelCompletedRoutine() {
    if (_timing.beforeCelebration > 0) co_await Wait(_timing.beforeCelebration);
    PlayCelebration();
    co_await Wait(_timing.afterCelebration);
    ShowLevelCompleted();
  }

  ResultTiming _timing;
};

}  // namespace Hometide::MiniGame
