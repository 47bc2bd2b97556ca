#pragma once

#include <vector>

#include "art/art.h"
#include "minigames/arcade/court/props.h"

namespace Hometide::Basketballv2 {

inline constexpr float kBalloonRadius = 0.42f;

/// A painted court on the ground, with its key under a hoop at `hoopX`.
Art::Model CourtFloor(Color color, float hoopX);
/// Its origin is the weight that it is tied to, and `middle` is where it floats.
Art::Model Balloon(Color color, Vec3 middle);
Art::Model AimRing();
/// Lit, to show the way of the throw.
Art::Model ArcMarker();
Art::Model AimShadow();
/// Clear, in a frame, so that the ring shows through it from behind.
Art::Model GlassBackboard(Color color);

/// A few toys at the front of the court.
std::vector<Court::Toy> LawnToys(int variant);

}  // namespace Hometide::Basketballv2
