/*
 * Runs a path and a turn side by side, and returns the turn's tween.
 */
#include "minigames/household/common/motion.h"

#include "engine/tween/tweens.h"

namespace Hometide::Household {

Tween Motion::Play(Object& object, float seconds) const {
  // Must come first, or it would end the new tweens too.
  KillTweens(object);
  if (!Positions.empty()) TweenLocalPath(object, Positions, seconds).SetEase(Ease::InSine);
  return TweenLocalRotate(object, Rotate, seconds).SetEase(Ease::InSine);
}

}  // namespace Hometide::Household
