#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "minigames/household/dishwasher/dish_washer_item.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Dishwasher {

/// The machine: opens for the dishes and the detergent, then runs the wash.
class DishWasherController : public MiniGame::FirstInstance<DishWasherController> {
public:
  static constexpr float kCountdownFrom = 30;    ///< What the display starts at.
  static constexpr float kCountdownSeconds = 3;  ///< How long it really takes.

  Handle<DishWasherItem> upperShelf, lowerShelf, dishwasherCover, detergentCap;
  std::vector<Handle<Animator>> rotors;
  Handle<Animator> powerButton;
  Handle<Label> timerText;
  Handle<Object> smokeParticle;
  bool canOpenBaskets = false;

  bool PartsMayMove() const { return canOpenBaskets && !_isAnyDishMoving; }

  void CloseAll();

  void OnDishesMoving(bool moving) { _isAnyDishMoving = moving; }

  void OnDetergentProcessStarted();
  void OnDetergentProcessEnded();

protected:
  void OnFirstFrame() override { StartRoutine(OpenCoverAndUpperShelfRoutine()); }

private:
  void OpenOrCloseDetergentCap();
  Routine OpenCoverAndUpperShelfRoutine();
  Routine StartDishwasherProcess();
  Routine CountDown();

  bool _isAnyDishMoving = false;
};

}  // namespace Hometide::Dishwasher
