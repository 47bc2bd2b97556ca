#pragma once

#include "engine/tween/tweens.h"

namespace Hometide::Dart {

/// Bobs a hint arrow between where it starts and a local height.
class ArrowAnimation : public Component {
public:
  explicit ArrowAnimation(float endValue) : _endValue(endValue) {}

protected:
  void OnFirstFrame() override {
    TweenLocalMoveY(object(), _endValue, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(kEndlessLoops, LoopType::Yoyo);
  }

private:
  float _endValue;
};

}  // namespace Hometide::Dart
