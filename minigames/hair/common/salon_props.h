#pragma once

#include "art/art.h"
#include "art/props/decor.h"
#include "art/rooms/rooms.h"

namespace Hometide::Hair {

inline constexpr float kSeatHeight = 0.44f;
/// Half the width and height of the standing mirror's glass.
inline constexpr Vec2 kGlassRadii{0.34f, 0.42f};

/// Where in the home she is styled, each with a seat of its own.
enum class Spot { HairCorner, Bathroom, Bedroom, Kitchen, LivingRoom, Garden };

/// The place and the hour of a level.
struct Setting {
  Spot spot = Spot::HairCorner;
  Art::Props::Hour hour = Art::Props::Hour::Day;
};

/// The room of the setting, closed by three more walls (in the garden, hedges and fences) for a camera
/// that goes round the origin. With a `yaw` the room is turned about the origin, so that a camera that
/// stands still sees another wall.
void PlaceSalonRoom(int variant, float yaw = 0, Setting setting = {});
/// Its seat at the origin, its top `kSeatHeight` high and about 0.2 round.
Art::Model SalonSeat(Spot spot, const Art::Theme& theme);
Art::Model SalonStool(Color seat);
/// About the middle of its glass, which is `height` above the floor: the round frame and its bulbs.
Art::Model MirrorStand(Color frame, float height);
/// The two legs that hold the frame by its sides and stand on the floor `height` below its middle, with y up
/// whichever way the glass is tipped.
Art::Model MirrorLegs(Color frame, float height);

}  // namespace Hometide::Hair
