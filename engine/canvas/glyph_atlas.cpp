/*
 * Makes a sprite for a glyph picture when it is first asked for, and finds it again by the
 * picture's address. An emoji gets a texture of its own, while letters are copied side by side
 * into rows on a shared page, from the top down. When a letter no longer fits below, a new page is
 * begun, and earlier sprites keep referring to theirs.
 */
#include "engine/canvas/glyph_atlas.h"

namespace Hometide {
namespace {

constexpr int kPageSize = 1024;

Sprite EmojiSprite(const GlyphBitmap& bitmap) {
  Image image(bitmap.width, bitmap.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* rgba = &bitmap.bytes[4 * i];
    const auto straight = [&](int channel) {
      // Divides the color by its alpha: 64 at alpha 128 becomes 127. The lower bound of 1 avoids a
      // division by zero where the pixel is fully transparent.
      return static_cast<uint8_t>(std::min(rgba[channel] * 255 / std::max<int>(rgba[3], 1), 255));
    };
    image.pixels[i] = {straight(0), straight(1), straight(2), rgba[3]};
  }
  image.BleedEdges();
  return {Texture::Create(std::move(image))};
}

}  // namespace

const Sprite& GlyphAtlas::SpriteOf(const GlyphPicture& glyph) {
  const auto [entry, isNew] = _sprites.try_emplace(&glyph);
  if (isNew) entry->second = glyph.IsEmoji() ? EmojiSprite(glyph.bitmap) : AddLetter(glyph.bitmap);
  return entry->second;
}

Sprite GlyphAtlas::AddLetter(const GlyphBitmap& bitmap) {
  if (_cursor.x + bitmap.width > kPageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (!_page || _cursor.y + bitmap.height > kPageSize) {
    _page = Texture::Create(Image(kPageSize, kPageSize), {.mipmaps = false});
    _cursor = {0, 0};
  }
  Image& page = _page->Edit();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x)
      page.At(_cursor.x + x, _cursor.y + y).r = bitmap.bytes[y * bitmap.width + x];
  }
  const Vec2 size(bitmap.width, bitmap.height);
  // Rows are filled from the top but uv counts from the bottom: a letter 20 high in the first row
  // has its lower edge at 1024 - 0 - 20 = 1004.
  const Vec2 bottomLeft(_cursor.x, kPageSize - _cursor.y - bitmap.height);
  // The spare pixel here and in the row height keeps filtering from picking up a neighboring
  // letter.
  _cursor.x += bitmap.width + 1;
  _rowHeight = std::max(_rowHeight, bitmap.height + 1);
  return {.texture = _page, .uv = {bottomLeft / float{kPageSize}, (bottomLeft + size) / float{kPageSize}}};
}

}  // namespace Hometide
