/*
 * Paints text into images pixel by pixel. The text is laid out first, `MarksOf` turns the layout
 * into patches of ink, and each patch is blended over what the earlier ones left, so they must be
 * painted in the order given. `RenderText` and `RenderEmoji` begin with a new image, while
 * `PaintText` fits the text into a rectangle of an existing one. Layouts have y up and images have
 * y down; `PaintMark` converts between the two.
 */
#include "engine/text/render_text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_marks.h"

namespace Hometide {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kOverhang = 0.08f;    // ems that ink may reach beyond its line's box
constexpr float kEmojiWidth = 1.25f;  // ems

/// Premultiplied.
Vec4 InkAt(const TextMark& mark, Vec2 point) {
  const Vec2 ems = mark.ToEms(point);
  if (mark.picture && mark.picture->IsEmoji()) return mark.picture->Sample(ems);
  float coverage = mark.area.Contains(ems) ? 1 : 0;
  if (mark.picture) {
    // A sample of 0.5 lies on the shape's edge and 0.75 lies half of `kSpread` inside it. Growing
    // moves the edge outwards.
    const float depth = (mark.picture->Sample(ems).x - 0.5f) * 2 * GlyphPicture::kSpread + mark.grow;
    // The depth is now in pixels, so coverage rises from 0 to 1 across the one pixel centred on
    // the edge, at any text size.
    coverage *= std::clamp(depth * mark.size + 0.5f, 0.0f, 1.0f);
  }
  return Vec4(mark.color.r, mark.color.g, mark.color.b, 1) * mark.color.a * coverage;
}

// The ink is premultiplied but the stored pixel is not, hence the multiplication of `below` and
// the division at the end. The early return keeps that divisor above zero.
void Blend(Pixel& pixel, Vec4 ink) {
  if (ink.a <= 0) return;
  const Color below = pixel.ToColor();
  const Vec4 sum = ink + Vec4(below.r, below.g, below.b, 1) * below.a * (1 - ink.a);
  pixel = Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
}

/// `corner` is the pixel at which the layout's top left corner goes.
void PaintMark(Image& image, const TextMark& mark, Vec2 corner) {
  const Vec2 flip(1, -1);
  // The flip turns the area's bottom into the larger row number, so rows run from `high.y` to
  // `low.y`.
  const glm::ivec2 low(corner + mark.ToLayout(mark.area.min) * flip);
  const glm::ivec2 high(corner + mark.ToLayout(mark.area.max) * flip);
  for (int y = std::max(high.y, 0); y <= std::min(low.y, image.height - 1); ++y) {
    for (int x = std::max(low.x, 0); x <= std::min(high.x, image.width - 1); ++x) {
      // Half a pixel is added to sample at the pixel's centre.
      Blend(image.At(x, y), InkAt(mark, (Vec2(x, y) + 0.5f - corner) * flip));
    }
  }
}

Image PaintOnClear(const TextLayout& layout, const TextStyle& style, Vec2 size) {
  Image image(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  // Marks hold plain pointers to the pictures looked up through this store, so it has to live
  // until the last one is painted.
  EmojiStore emoji;
  for (const TextMark& mark : MarksOf(layout, style, &emoji))
    PaintMark(image, mark, (size - layout.size) / 2.0f);
  image.BleedEdges();
  return image;
}

}  // namespace

Image RenderText(std::string_view text, const TextStyle& style, float wrapWidth) {
  const TextLayout layout = LayOutText(text, style, {.size = {wrapWidth, TextBox::kUnlimited}});
  // The same margin goes on both sides: at size 100 with an outline of 0.1 and no shadow it is (0
  // + 0.1 + 0.08) * 100 = 18 pixels.
  const Vec2 margin = (glm::abs(style.shadowOffset) + style.outline + kOverhang) * style.size;
  return PaintOnClear(layout, style, layout.size + 2.0f * margin);
}

void PaintText(Image& image, std::string_view text, const TextStyle& style, Rect area) {
  const Vec2 room = area.Size();
  const TextLayout layout = LayOutText(text, style, {.size = room, .minScale = kSmallestScale});
  // The spare width is split by the text's alignment; the spare height is always halved.
  const Vec2 corner = area.min + (room - layout.size) * Vec2(layout.alignment, 0.5f);
  EmojiStore emoji;
  for (const TextMark& mark : MarksOf(layout, style, &emoji)) PaintMark(image, mark, corner);
}

Image RenderEmoji(std::string_view emoji, int size) {
  // Drawn at the font's own size and then scaled, which filters better than sampling it sparsely.
  const TextStyle style = {.size = 109};
  // U+FE0F asks for the colour form of characters that also have a plain text form.
  const std::string presented = std::string(emoji) + "\uFE0F";
  return PaintOnClear(LayOutText(presented, style), style, Vec2(style.size * kEmojiWidth)).Scaled(size, size);
}

}  // namespace Hometide
