#pragma once

#include <vector>

#include "engine/text/glyph_picture.h"
#include "engine/text/text_layout.h"

namespace Hometide {

/// One patch of ink: a glyph's shadow, outline or fill, or an underline.
struct TextMark {
  const GlyphPicture* picture = nullptr;  ///< None for an underline, which fills `area`.
  Rect area;                              ///< The part that holds ink, in ems from the pen.
  Vec2 pen = {0, 0};
  float size = 0;
  float slant = 0;
  float grow = 0;  ///< Ems added all round the shape.
  Color color;

  Vec2 ToLayout(Vec2 ems) const { return pen + Vec2(ems.x + ems.y * slant, ems.y) * size; }

  Vec2 ToEms(Vec2 point) const {
    const Vec2 slanted = (point - pen) / size;
    return {slanted.x - slanted.y * slant, slanted.y};
  }
};

/// What to paint for a text, back to front. The canvas and `RenderText` both paint from this.
std::vector<TextMark> MarksOf(const TextLayout& layout, const TextStyle& style, EmojiStore* store = nullptr);

}  // namespace Hometide
