/*
 * Sweeps rings and crosses into view by raising their fill to 1.
 */
#include "minigames/arcade/find_differences/marks.h"

namespace Hometide::RiddleGame {
namespace {

constexpr float kStrokeSeconds = 0.2f;

Tween Draw(Picture& stroke) {
  return TweenValue(stroke, &stroke.fillAmount, 1, kStrokeSeconds).SetEase(Ease::InSine);
}

}  // namespace

void SelectableObject::Selected() { Draw(*image); }

Tween CrossSignAnim::DoAnim() { return NewSequence(this).Append(Draw(*cross1)).Append(Draw(*cross2)); }

// A cross is switched off between misses, so its strokes are emptied here for the next one.
void CrossSignAnim::OnDisable() {
  for (const auto& stroke : {cross1, cross2}) {
    if (stroke) stroke->fillAmount = 0;
  }
}

}  // namespace Hometide::RiddleGame
