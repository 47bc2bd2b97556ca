/*
 * Lays out text, keeps the result, and paints it mark by mark. `Layout` and `PreferredSize` ask
 * for different boxes, so each has its own cache; with a shared one they would keep replacing each
 * other's result. Layout coordinates are relative to `TopLeft`, which painting and `FindLink`
 * therefore add and `LinkAt` subtracts.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/glyph_atlas.h"
#include "engine/core/per_run.h"
#include "engine/text/text_marks.h"

namespace Hometide {

Vec2 Label::PreferredSize() const {
  const float width = wrap ? Rectangle().Size().x : TextBox::kUnlimited;
  return _preferred.For(text, style, {.size = {width, TextBox::kUnlimited}}).size;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
  return Layout().LinkAt(Rectangle().ScreenToLocal(screenPoint) - TopLeft());
}

std::optional<Vec2> Label::FindLink(std::string_view id) {
  for (const PlacedGlyph& glyph : Layout().glyphs) {
    // Reads `_shown` directly, which the call to `Layout` at the head of the loop has just brought
    // up to date. The first glyph whose center lies in the link decides.
    if (_shown.layout.LinkAt(glyph.cell.Center()) == id)
      return Rectangle().LocalToScreen(TopLeft() + glyph.cell.Center());
  }
  return std::nullopt;
}

const TextLayout& Label::Layout() { return _shown.For(text, style, {Rectangle().Size(), wrap, minScale}); }

const TextLayout& Label::CachedLayout::For(const std::string& text, const TextStyle& style,
                                           const TextBox& box) {
  // `tie` compares by reference, so an unchanged text is not copied. The key is empty at first and
  // so differs from everything, which forces the first layout.
  if (key != std::tie(text, style, box)) {
    layout = LayOutText(text, style, box);
    key = {text, style, box};
  }
  return layout;
}

Vec2 Label::TopLeft() {
  const Rect area = Rectangle().LocalRect();
  // Negative where the text is larger than the rectangle. In the middle, it then sticks out
  // equally above and below.
  const Vec2 spare = area.Size() - Layout().size;
  const float above = verticalAlign == VerticalAlign::Top      ? 0
                      : verticalAlign == VerticalAlign::Middle ? 0.5f
                                                               : 1;
  return {area.min.x + spare.x * Layout().alignment, area.max.y - spare.y * above};
}

void Label::Paint(Painter& painter) {
  const Vec2 origin = TopLeft();
  for (const TextMark& mark : MarksOf(Layout(), style)) {
    const Sprite sprite = mark.picture ? PerRun<GlyphAtlas>().SpriteOf(*mark.picture) : Sprite{};
    const Rect bounds = mark.picture ? mark.picture->bounds : mark.area;
    const auto corner = [&](float x, float y) {
      // Carries the corner's place within the bounds over to the sprite: a quarter of the way
      // across the bounds is a quarter of the way across its uv.
      const Vec2 uv = sprite.uv.min + (Vec2(x, y) - bounds.min) / bounds.Size() * sprite.uv.Size();
      return Painter::Corner{origin + mark.ToLayout({x, y}), uv, mark.color};
    };
    const auto [low, high] = mark.area;
    const Painter::Corner corners[] = {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y),
                                       corner(high.x, low.y)};
    // A letter's picture is a distance field with its outline at 0.5. Growing by half of `kSpread`
    // lowers that to 0.25, which makes the letter bolder. Emoji and marks without a picture get 0
    // and are drawn as they are.
    const bool isLetter = mark.picture && !mark.picture->IsEmoji();
    painter.Polygon(corners, {.texture = sprite.texture,
                              .edge = isLetter ? 0.5f - mark.grow / (2 * GlyphPicture::kSpread) : 0});
  }
}

}  // namespace Hometide
