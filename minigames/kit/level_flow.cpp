#include "minigames/kit/level_flow.h"

#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::MiniGame {

int ChooseLevelIndex(size_t levelCount) {
  if (levelCount == 0) throw std::logic_error("The game has no levels.");
  const int index = GameMaster::GetActiveLevel();
  return index >= 0 && static_cast<size_t>(index) < levelCount ? index : 0;
}

void ShowLevelCompleted() { Tessary::UI().Show(UIElementType::LevelCompletedMenu); }

void ShowLevelFailed() { Tessary::UI().Show(UIElementType::LevelFailedMenu); }

void PlayCelebration() { Tessary::UI().PlayCelebrationParticles(); }

}  // namespace Hometide::MiniGame
