#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

// The only place that talks to FreeType and raqm. Everything here may be called from any thread.

namespace Hometide {

/// One shape of one of the game's fonts.
struct Glyph {
  int font = 0;
  uint32_t index = 0;

  bool IsEmoji() const;
  auto operator<=>(const Glyph&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
  Glyph glyph;
  size_t character = 0;  ///< The first character that the glyph stands for.
  float advance = 0;
  Vec2 offset = {0, 0};
};

enum class TextDirection { LeftToRight, RightToLeft, DisplayOrder };

/// Top row first. One byte of coverage per pixel, or premultiplied RGBA for an emoji.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int channels = 1;
  std::vector<uint8_t> bytes;
  float pixelsPerEm = 0;
  Vec2 topLeft = {0, 0};  ///< Pixels from the pen, y up.
};

/// Throws a `FatalError` that names the font if it is not installed.
std::filesystem::path FindFontFile(std::string_view name);

/// Opens every font now, so that a missing one is reported at start-up and not in the middle of play.
void LoadFonts();

/// The direction of the first letter that has one.
TextDirection DetectDirection(std::u32string_view paragraph);

/// Gives each character the first font that has it and returns the glyphs from left to right.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view characters, std::span<const CharacterStyle> styles,
                                   FontWeight weight, TextDirection direction);

/// Emoji come in one size only, whatever is asked for.
GlyphBitmap RasterizeGlyph(Glyph glyph, int pixelsPerEm);

}  // namespace Hometide
