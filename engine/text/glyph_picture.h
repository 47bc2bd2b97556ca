#pragma once

#include <deque>

#include "engine/text/fonts.h"

namespace Hometide {

/// A glyph ready to be drawn at any size. A letter is a distance field, from which fill, outline and shadow
/// are all cut; an emoji is a colour picture.
struct GlyphPicture {
  /// Ems from the edge at which a distance field reaches 0 (outside) or 1 (inside); the edge is at 0.5.
  static constexpr float kSpread = 0.25f;

  GlyphBitmap bitmap;
  Rect bounds;  ///< Of the whole bitmap, in ems from the pen.

  bool IsEmoji() const { return bitmap.channels == 4; }

  /// Bilinear, 0 to 1, at a point in ems from the pen. A distance is in x.
  Vec4 Sample(Vec2 point) const;
};

/// Holds the emoji of a text that is painted only once. They are large, and the game has hundreds.
using EmojiStore = std::deque<GlyphPicture>;

/// Made on first use and kept for good, except that a new emoji goes into `store` if there is one. May be
/// called from any thread.
const GlyphPicture& PictureOf(Glyph glyph, EmojiStore* store = nullptr);

}  // namespace Hometide
