#pragma once

#include "art/art.h"
#include "minigames/hair/plug_in/levels.h"

namespace Hometide::PlugIn {

inline constexpr float kSlotSpacing = 0.3f;  ///< Cables nearer than 0.224 count as touching.
inline constexpr float kStripHeight = 0.13f;
inline constexpr float kCableRadius = 0.031f;
inline constexpr float kDeskHeight = 1.5f;
inline constexpr float kBuntingHeight = 3.45f;
inline constexpr float kDeskFront = 0.06f;  ///< z of its edge; the strip lies along z 0.

inline constexpr float kDeskBack = 0.72f;

float SlotX(int slot, int slotCount);

/// Upright, with its pins below the origin, and a badge that shows what it powers.
Art::Model Plug(Color color, DeviceKind powers);
Art::Model PowerStrip(int slots, Color color);
/// A child's safety cap, to sit in a hole of the strip: a plump disc with a grip and a lock on it.
Art::Model SafetyCap(Color color);
Art::Model Rocker(Color color, Finish finish);
/// The desk, with the room round it.
/// The bunting hangs at `buntingHeight`; a tall screen sees more of the wall, and lowers it clear of the top
/// bar.
/// At night the room's window, or one in place of a picture, shows the dark garden. A thing on the wall that
/// the girl's head, at `girlX`, would hide moves along the wall to the other side of her.
Art::Model DeskCorner(int variant, float buntingHeight = kBuntingHeight, bool night = false, float girlX = 0);
/// Blocks at the left and a book or crayons at the right, `spread` from the middle, on the floor.
Art::Model FloorToys(int variant, float spread);

/// Adds a device, about 0.45 wide, to `stand`. Returns the inactive object that switches it on.
Object& AddDevice(Object& stand, const Device& device);

}  // namespace Hometide::PlugIn
