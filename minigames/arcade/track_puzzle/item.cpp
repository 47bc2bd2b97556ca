/*
 * Turns a wrong piece by equal steps, one for each accepted tap, and reports it placed after the
 * last.
 */
#include "minigames/arcade/track_puzzle/item.h"

#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"

namespace Hometide::TrackPuzzle {

void Item::SetRotation() {
  const float angle = Dot(object().LocalEuler(), axis);
  if (_tapCount == 0) {
    _stepCount = isHalfTurnOk ? 2 : 3;
    // Fixed at the first tap: a straight at 90 takes two steps of 45 to 180, a curve at 180 three
    // of 60 to 360.
    _rotationAngle = ((isHalfTurnOk ? 180.0f : 360.0f) - angle) / static_cast<float>(_stepCount);
  }
  if (_rotationInProgress || angle == 0 || ++_tapCount > _stepCount) return;
  StartRoutine(Turn(angle + _rotationAngle));
}

Routine Item::Turn(float toAngle) {
  _rotationInProgress = true;
  co_await TweenLocalRotate(object(), axis * toAngle, kTurnSeconds);
  _rotationInProgress = false;
  Haptics::Play(Haptic::LightImpact);
  if (_tapCount < _stepCount) co_return;
  isPlaced = true;
  Haptics::Play(Haptic::Success);
  onPlaced();
}

}  // namespace Hometide::TrackPuzzle
