#pragma once

#include "minigames/household/dishwasher/detergent_box.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Dishwasher {

/// What appears on the counter after the wash.
struct CleanDishHolder {
  Handle<Object> cleanDishes;
  Handle<Object> smokeParticle;
};

/// Leads the level from the last dish through the detergent and the wash to the clean dishes.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  float insideCameraDuration = 0.1f;  ///< Seconds.
  Handle<DetergentBox> detergentBox;
  CleanDishHolder cleanDishHolder;
  bool canDrag = false;

  void OnDishwasherProcessStarted();
  void OnDetergentProcessStarted();
  void OnDetergentProcessEnded();

  void OnInsideCameraProcessStarted() { StartRoutine(InsideCameraProcessRoutine()); }

  void OnCleanDishesCameraProcessStarted() { StartRoutine(CleanDishesCameraProcessRoutine()); }

  void OnLevelCompleted();

private:
  Routine InsideCameraProcessRoutine();
  Routine CleanDishesCameraProcessRoutine();
};

}  // namespace Hometide::Dishwasher
