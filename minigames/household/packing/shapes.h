#pragma once

#include "art/art.h"

namespace Hometide::Packing {

/// An outline lying flat with its top to +z, from `bottom` to `top`.
Art::Shape Flat(const Art::Outline& outline, float bottom, float top, Color color, float round = Art::kAuto);
/// A level slab with round corners, from `bottom` to `top`.
Art::Shape Slab(Vec2 size, float bottom, float top, Color color, float corner);
/// An open box that stands on y 0, `size` across inside. It is one colour outside and another inside.
Art::Shape Tub(Vec2 size, float height, float wall, float corner, Color color, Color inside);

}  // namespace Hometide::Packing
