#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace Hometide {

/// The room that a text is laid out in.
struct TextBox {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Vec2 size = {kUnlimited, kUnlimited};
  bool wrap = true;
  float minScale = 1;  ///< Below 1, a text that does not fit shrinks, down to this fraction of its size.

  bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
  Glyph glyph;
  Vec2 pen = {0, 0};  ///< On the baseline.
  float size = 0;
  size_t character = 0;
  Rect cell;  ///< As wide as the advance, as high as the line.
};

/// Shaped and wrapped text. The block's top left corner is (0, 0) and y is up, so it lies below the x axis.
struct TextLayout {
  RichText text;
  std::vector<PlacedGlyph> glyphs;  ///< Line by line, left to right.
  Vec2 size = {0, 0};
  float fontSize = 0;  ///< After shrinking.
  int lineCount = 0;
  float alignment = 0;  ///< Where the block belongs in a wider box: 0 left, 1 right.

  /// The id of the `<link>` at a point of the block.
  std::optional<std::string> LinkAt(Vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box = {});

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = TextBox::kUnlimited);

}  // namespace Hometide
