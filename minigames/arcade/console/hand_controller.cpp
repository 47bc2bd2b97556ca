/*
 * Raises the ready flag after a short wait, and eases a thumb's blend shape in and out for a
 * press.
 */
#include "minigames/arcade/console/hand_controller.h"

#include "template/helpers/extension_functions.h"

namespace Hometide::Gameboy {

Routine GameboyHandController::GetReady() {
  // Real time, since scaled time stands still until the tap that this flag lets through.
  co_await WaitReal(0.25f);
  _isReady = true;
}

void GameboyHandController::Push(SkinnedMeshRenderer& hand) const {
  KillTweens(hand);
  TweenBlendShapeWeight(hand, pushBlendShape, 100, 0.1f).OnComplete([&hand, shape = pushBlendShape] {
    TweenBlendShapeWeight(hand, shape, 0, 0.5f);
  });
}

}  // namespace Hometide::Gameboy
