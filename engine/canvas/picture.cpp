/*
 * Paints a sprite into its rectangle, whole or in part. Paint first fits the area to the sprite's
 * aspect, then turns the straight fills into a visible window for PaintSlices, which clips up to
 * nine quads to it. The turning fills go to PaintSector instead, which paints one fan and ignores
 * the border and hollow.
 */
#include "engine/canvas/picture.h"

namespace Hometide {
namespace {

/// The point of `to` that corresponds to a point of `from`.
Vec2 Map(Vec2 point, Rect from, Rect to) { return to.min + (point - from.min) / from.Size() * to.Size(); }

}  // namespace

void Picture::Paint(Painter& painter) {
  Rect area = Rectangle().LocalRect();
  if (fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (preserveAspect) {
    const Vec2 fit = area.Size() / sprite.size;
    // The smaller ratio fits both sides: a 100 x 100 sprite in a 200 x 100 area gets 100 x 100,
    // centred.
    area = Rect::Around(area.Center(), sprite.size * std::min(fit.x, fit.y));
  }
  const Vec2 hidden = area.Size() * (1 - Clamp01(fillAmount));
  Rect shown = area;
  switch (fill) {
    case Fill::FromLeft: shown.max.x -= hidden.x; break;
    case Fill::FromRight: shown.min.x += hidden.x; break;
    case Fill::FromBottom: shown.max.y -= hidden.y; break;
    case Fill::FromTop: shown.min.y += hidden.y; break;
    case Fill::Grow:
      // Changes the area itself, so the slices are laid out anew. A 200 x 40 pill at 0.25 becomes
      // 200 - 160 * 0.75 = 80 wide, and it never gets narrower than its height.
      area.max.x -= std::max(area.Width() - area.Height(), 0.0f) * (1 - Clamp01(fillAmount));
      break;
    default: return PaintSector(painter, area);
  }
  PaintSlices(painter, area, shown);
}

void Picture::PaintSlices(Painter& painter, Rect area, Rect shown) const {
  const auto [cuts, uvs] = sprite.SliceOver(area);
  const bool sliced = sprite.border != Insets{};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (hollow && x == 1 && y == 1) continue;
      const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
      if (sliced) {
        // A middle squeezed to a sliver would be read from a blurred mipmap and show as a seam.
        const Vec2 unsqueezed = glm::min(uv.Size(), slice.Size() * sprite.uv.Size() / sprite.size);
        uv = Rect::Around(uv.Center(),
                          {x == 1 ? unsqueezed.x : uv.Width(), y == 1 ? unsqueezed.y : uv.Height()});
      }
      const Rect part{glm::max(slice.min, shown.min), glm::min(slice.max, shown.max)};
      // Without a border the outer slices are empty and end here, before Map would divide by their
      // zero size.
      if (part.Width() <= 0 || part.Height() <= 0) continue;
      painter.Quad(part, {Map(part.min, slice, uv), Map(part.max, slice, uv)}, {sprite.texture, material});
    }
  }
}

void Picture::PaintSector(Painter& painter, Rect area) const {
  constexpr Rect kSquare{{-1, -1}, {1, 1}};
  std::vector<Painter::Corner> corners;
  const auto add = [&](Vec2 point) {
    corners.push_back({Map(point, kSquare, area), Map(point, kSquare, sprite.uv)});
  };
  const auto addAt = [&](float degrees) {
    const Vec2 way{std::sin(degrees * kDegToRad) * (fill == Fill::Clockwise ? 1.0f : -1.0f),
                   std::cos(degrees * kDegToRad)};
    // Dividing by the larger part pushes the direction out to the square's edge: 45 degrees
    // clockwise gives the corner (1, 1).
    add(way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  const float sweep = 360 * Clamp01(fillAmount);
  add({0, 0});
  // Steps of 45 degrees hit every corner of the square. A sweep of 90 adds 0 and 45 here and 90
  // below, without a duplicate.
  for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += 45)
    addAt(static_cast<float>(degrees));
  addAt(sweep);
  painter.Polygon(corners, {sprite.texture, material});
}

}  // namespace Hometide
