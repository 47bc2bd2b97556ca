#pragma once

#include "art/art.h"

namespace Hometide::Basketballv2 {

inline constexpr float kBalloonRadius = 0.42f;

/// A painted court on the ground, with its key under a hoop at `hoopX`.
Art::Model CourtFloor(Color color, float hoopX);
/// Its origin is the weight that it is tied to, and `middle` is where it floats.
Art::Model Balloon(Color color, Vec3 middle);
Art::Model AimRing();
Art::Model AimShadow();

}  // namespace Hometide::Basketballv2
