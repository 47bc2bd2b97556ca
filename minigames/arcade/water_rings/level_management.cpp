#include "minigames/arcade/water_rings/level_management.h"

#include "engine/scene/find.h"
#include "minigames/arcade/water_rings/add_force_to_rings.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::WaterRing {

void LevelManagement::OnFrame() {
  for (int i = 0; i < kRingsToWin; ++i)
    checkmarks[i]->sprite = i < rings ? greenTorusSprite : blueTorusSprite;
  // Two rings may come to count in one frame, and take the count past the goal.
  if (rings >= kRingsToWin && !_levelCompleted) StartRoutine(Complete());
}

Routine LevelManagement::Complete() {
  _levelCompleted = true;
  for (const auto& button : FindAll<AddForceToRings>()) button->SetEnabled(false);
  onCompleted();
  MiniGame::PlayCelebration();
  co_await Wait(0.75f);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::WaterRing
