/*
 * A fan's speed eases up to its top each frame, while a speaker counts seconds to its next pulse;
 * both keep their progress in `_value`.
 */
#include "minigames/hair/plug_in/electronic_animation.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Hometide::PlugIn {

void ElectronicAnimation::OnFrame() {
  if (_animType == AnimType::Fan) {
    _value = Lerp(_value, _maxValue, SmoothStep(0, 1, 5 * Time::Delta()));
    _target->RotateLocal(kRight * (_value * Time::Delta()));
    return;
  }
  _value += Time::Delta();
  if (_value < _maxValue) return;
  _value = 0;
  // A pulse still running is ended first, because the next one takes its size from the current
  // scale.
  CompleteTweens(_target);
  TweenPunchScale(_target, _target->LocalScale() * 0.1f, 2, 4);
}

void ElectronicAnimation::OnDisable() {
  if (_target) KillTweens(_target);
}

}  // namespace Hometide::PlugIn
