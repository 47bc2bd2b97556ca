#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Hometide::Tressora {

/// Goes to and fro between two values as time passes. `speed` and `phase` are in radians (a second).
inline float Swing(float from, float to, float speed, float phase = 0) {
  return Lerp(from, to, std::sin(Time::Now() * speed + phase) * 0.5f + 0.5f);
}

}  // namespace Hometide::Tressora
