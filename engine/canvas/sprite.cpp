/*
 * Splits a rectangle and its texture area into matching nine-slice cuts.
 */
#include "engine/canvas/sprite.h"

namespace Hometide {

Sprite::Slices Sprite::SliceOver(Rect area) const {
  const Vec2 room = area.Size() / glm::max(border.Total(), 1e-3f);
  // A rim totalling 40 in a space of 20 shrinks by 0.5; its uvs stay whole.
  const float shrink = std::min({room.x, room.y, 1.0f});
  const Vec2 toUv = uv.Size() / size;
  return {{area.min, area.min + border.Low() * shrink, area.max - border.High() * shrink, area.max},
          {uv.min, uv.min + border.Low() * toUv, uv.max - border.High() * toUv, uv.max}};
}

}  // namespace Hometide
