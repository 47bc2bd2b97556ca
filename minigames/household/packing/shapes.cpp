/*
 * Builds flat slabs and open tubs out of extruded outlines and boxes.
 */
#include "minigames/household/packing/shapes.h"

namespace Hometide::Packing {

using namespace Art;

Shape Flat(const Outline& outline, float bottom, float top, Color color, float round) {
  return Extrude({0, (bottom + top) / 2, 0}, outline, top - bottom, color, round).Turned(kFaceUp);
}

Shape Slab(Vec2 size, float bottom, float top, Color color, float corner) {
  return Flat(RoundedRectOutline(size, corner), bottom, top, color);
}

Shape Tub(Vec2 size, float height, float wall, float corner, Color color, Color inside) {
  const Vec2 outer = size + 2 * wall;
  // With height 2 and wall 0.1, the outer box spans y 0 to 4, the cut starts at 0.1 and leaves a
  // floor, and the last box keeps what is below 2. The rim is thus a slice through the middle of
  // the box, not its rounded top.
  return Box({0, height, 0}, {outer.x, 2 * height, outer.y}, color, corner + wall)
      .Cut(Box({0, 2 * height + wall, 0}, {size.x, 4 * height, size.y}, inside, corner), 0.03f)
      .Intersect(Box(kZero, {outer.x + 1, 2 * height, outer.y + 1}, color, 0), 0.05f);
}

}  // namespace Hometide::Packing
