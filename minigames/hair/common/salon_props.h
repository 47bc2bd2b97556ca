#pragma once

#include "art/art.h"

namespace Hometide::Hair {

inline constexpr float kSeatHeight = 0.44f;
/// Half the width and height of the standing mirror's glass.
inline constexpr Vec2 kGlassRadii{0.34f, 0.42f};

/// The hair corner, closed by three more walls for a camera that goes round the origin. With a `yaw` the
/// room is turned about the origin, so that a camera that stands still sees another wall.
void PlaceSalonRoom(int variant, float yaw = 0);
Art::Model SalonStool(Color seat);
/// About the middle of its glass, which is `height` above the floor.
Art::Model MirrorStand(Color frame, float height);

}  // namespace Hometide::Hair
