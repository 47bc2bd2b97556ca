/*
 * Turns the placed glyphs of a layout into patches of ink for painting. Shadows, outlines and
 * fills are gathered in separate lists and joined in that order, so the outline of one letter
 * cannot cover the fill of its neighbour. The marks point to the glyph pictures instead of copying
 * them.
 */
#include "engine/text/text_marks.h"

#include <algorithm>

namespace Hometide {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineBottom = -0.17f;    // ems
constexpr float kUnderlineThickness = 0.07f;  // ems
constexpr float kSoftEdge = 0.05f;            // ems kept round the ink for anti-aliasing

TextMark Grown(TextMark mark, float grow, Color color) {
  // The picture records distances only up to `kSpread`, so growth stops short of that by the soft
  // edge.
  mark.grow = std::min(grow, GlyphPicture::kSpread - kSoftEdge);
  mark.color = color;
  // The part of the border that this growth does not reach is trimmed from each side, which saves
  // painting empty pixels. At the greatest growth nothing is trimmed.
  const float blank = GlyphPicture::kSpread - kSoftEdge - mark.grow;
  const Rect& bounds = mark.picture->bounds;
  mark.area = {bounds.min + blank, bounds.max - blank};
  return mark;
}

TextMark Underline(const PlacedGlyph& placed, Color color) {
  // It starts at the cell's edge instead of the glyph's pen, so the underlines of neighbours meet.
  // The cell's width is divided by the size to get ems.
  return {.area = {{0, kUnderlineBottom},
                   {placed.cell.Width() / placed.size, kUnderlineBottom + kUnderlineThickness}},
          .pen = {placed.cell.min.x, placed.pen.y},
          .size = placed.size,
          .color = color};
}

}  // namespace

std::vector<TextMark> MarksOf(const TextLayout& layout, const TextStyle& style, EmojiStore* store) {
  std::vector<TextMark> shadows;
  std::vector<TextMark> outlines;
  std::vector<TextMark> fills;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const CharacterStyle& tags = layout.text.styles[placed.character];
    const Color color = tags.color.value_or(style.color);
    // This comes before the check for an empty picture, so spaces are underlined too.
    if (tags.underline && placed.cell.Width() > 0) fills.push_back(Underline(placed, color));

    const GlyphPicture& picture = PictureOf(placed.glyph, store);
    if (picture.bitmap.bytes.empty()) continue;
    TextMark mark = {.picture = &picture,
                     .area = picture.bounds,
                     .pen = placed.pen,
                     .size = placed.size,
                     .color = {1, 1, 1, 1}};
    // Emoji bring their own colours, so they take no slant, thickening, outline or shadow.
    if (picture.IsEmoji()) {
      fills.push_back(mark);
      continue;
    }
    mark.slant = tags.italic ? kItalicSlant : 0;
    fills.push_back(Grown(mark, style.thicken, color));
    if (style.outline > 0) outlines.push_back(Grown(mark, style.thicken + style.outline, style.outlineColor));
    if (style.shadowOffset != Vec2(0, 0)) {
      // The pen is moved last, after the fill and outline have taken their copies of the mark.
      mark.pen += style.shadowOffset * placed.size;
      shadows.push_back(Grown(mark, style.thicken + style.outline, style.shadowColor));
    }
  }
  shadows.insert(shadows.end(), outlines.begin(), outlines.end());
  shadows.insert(shadows.end(), fills.begin(), fills.end());
  return shadows;
}

}  // namespace Hometide
