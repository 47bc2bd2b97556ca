#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Hometide {

/// Tweens any number, vector or colour through a setter. `from` is the start value, or a function that reads
/// it when the tween starts. Numbers are tweened as floats.
///
///     TweenValue(camera, camera->fieldOfView, 40, 1, [=](float degrees) { camera->fieldOfView = degrees; });
template <class From, class To, class Setter>
Tween TweenValue(TweenOwner owner, From from, To to, float seconds, Setter set) {
  using Value = std::conditional_t<std::is_arithmetic_v<To>, float, To>;
  return StartTween(std::move(owner), seconds, [=](bool relative) mutable {
    Value start;
    if constexpr (std::invocable<From>) {
      start = static_cast<Value>(from());
    } else {
      start = static_cast<Value>(from);
    }
    const Value end = relative ? start + static_cast<Value>(to) : static_cast<Value>(to);

    TweenMotion motion;
    motion.show = [=](float progress) mutable {
      set(progress == 1 ? end : LerpUnclamped(start, end, progress));
    };
    if constexpr (std::same_as<Value, Color>) {
      motion.distance = glm::distance(start.ToVec4(), end.ToVec4());
    } else {
      motion.distance = glm::distance(start, end);
    }
    return motion;
  });
}

/// Tweens a field of the owner: `TweenValue(this, &_headWeight, 1, 1.5f)`.
template <class T>
Tween TweenValue(TweenOwner owner, T* field, std::type_identity_t<T> to, float seconds) {
  return TweenValue(
      std::move(owner), [field] { return *field; }, to, seconds, [field](T value) { *field = value; });
}

}  // namespace Hometide
