#pragma once

#include <map>

#include "engine/canvas/sprite.h"
#include "engine/text/glyph_picture.h"

namespace Hometide {

/// Keeps the letters that have been drawn on a few shared textures, so that a text is one batch.
class GlyphAtlas {
public:
  const Sprite& SpriteOf(const GlyphPicture& glyph);

private:
  Sprite AddLetter(const GlyphBitmap& bitmap);

  std::map<const GlyphPicture*, Sprite> _sprites;
  TextureRef _page;
  Vec2i _cursor{0};
  int _rowHeight = 0;
};

}  // namespace Hometide
