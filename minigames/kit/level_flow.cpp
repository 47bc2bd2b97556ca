/*
 * Maps the shell's active level onto an index that the game's list can hold, and passes results
 * and celebration to the shared UI.
 */
#include "minigames/kit/level_flow.h"

#include "engine/core/log.h"
#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::MiniGame {

int ChooseLevelIndex(size_t levelCount) {
  if (levelCount == 0) throw std::logic_error("The game has no levels.");
  const int index = GameMaster::GetActiveLevel();
  // Settled before the cast, which would wrap a negative index to a huge one.
  if (index < 0) return 0;
  if (static_cast<size_t>(index) < levelCount) return index;

  // With 3 levels listed of 5 registered, index 3 logs the gap, while index 5 falls back to 0
  // silently.
  const GameType game = GameMaster::GetActiveGame();
  if (const int registered = LevelRegistry().at(game).LevelCount(); index < registered)
    LogError("The level list of {} holds {} of its {} levels.", NameOf(game), levelCount, registered);
  return 0;
}

void ShowLevelCompleted() { Tessary::UI().Show(UIElementType::LevelCompletedMenu); }

void ShowLevelFailed() { Tessary::UI().Show(UIElementType::LevelFailedMenu); }

void PlayCelebration() { Tessary::UI().PlayCelebrationParticles(); }

}  // namespace Hometide::MiniGame
