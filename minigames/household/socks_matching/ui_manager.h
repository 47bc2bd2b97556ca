/*
 * Shows progress by lighting the next step of a row with each call, with a short punch in its
 * scale.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/singleton.h"

namespace Hometide::SocksMatching {

class UIManager : public MiniGame::FirstInstance<UIManager> {
public:
  std::vector<Handle<CanvasGroup>> progressBarSteps;

  void AddProgress() {
    CanvasGroup& step = *progressBarSteps.at(_progressStepNo);
    step.alpha = 1;
    TweenPunchScale(step.object(), Vec3(0.6f), 0.4f, 6);
    // Goes back to the first step after the last; an empty list has already thrown in at().
    _progressStepNo = (_progressStepNo + 1) % progressBarSteps.size();
  }

private:
  size_t _progressStepNo = 0;
};

}  // namespace Hometide::SocksMatching
