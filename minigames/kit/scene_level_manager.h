#pragma once

#include <utility>

#include "engine/core/slot.h"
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
  /// Raised at that result, with whether it is a win: the moment for people to cheer or sulk.
  Slot<bool> onDecided;

  void LevelCompleted() {
    if (Decide(true)) this->StartRoutine(LevelCompletedRoutine());
  }

  void LevelFailed() {
    if (Decide(false)) this->After(_timing.beforeFailure, ShowLevelFailed);
  }

private:
  bool Decide(bool won) {
    if (!std::exchange(IsContinue, false)) return false;
    onDecided(won);
    return true;
  }

  Routine LevelCompletedRoutine() {
    if (_timing.beforeCelebration > 0) co_await Wait(_timing.beforeCelebration);
    PlayCelebration();
    co_await Wait(_timing.afterCelebration);
    ShowLevelCompleted();
  }

  ResultTiming _timing;
};

}  // namespace Hometide::MiniGame
