#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/modelling/outline.h"
#include "engine/render/texture.h"

namespace Hometide::Art {

class ContentHash;

/// A flat picture as plain data: layers of SVG, text, emoji and other artworks, drawn only when a frame
/// needs it. Coordinates are pixels from the top left, as in SVG.
///
///     Artwork card = Artwork(256, 320, kCream).Emoji("🍎", {128, 130}, 180).Text("A", {128, 270}, 70, kRed);
class Artwork {
public:
  Artwork(int width, int height, Color background = kClear);

  /// Elements of an SVG document, without the `<svg>` round them. Line ends and joins are round.
  Artwork& Svg(std::string elements);
  Artwork& Rectangle(Vec2 center, Vec2 size, Color color, float round = 0);
  Artwork& Circle(Vec2 center, float radius, Color color);
  Artwork& Line(const std::vector<Vec2>& points, float width, Color color);
  /// An outline stands upright here too: its +y is the top of the picture.
  Artwork& Fill(const Outline& outline, Vec2 center, Color color);
  /// `size` is the height of the em. Text that is wider than the picture shrinks.
  Artwork& Text(std::string text, Vec2 center, float size, Color color, Color outline = kClear);
  Artwork& Emoji(std::string emoji, Vec2 center, float size);
  Artwork& Inset(const Artwork& other, Vec2 center, float width);

  Vec2 Size() const { return {_width, _height}; }

  /// The size of the picture when it is `width` wide.
  Vec2 SizeAtWidth(float width) const { return Size() * (width / _width); }

  void HashInto(ContentHash& hash) const;

  Image Render() const;
  /// Lazy, and shared with every equal artwork that is in use.
  TextureRef ToTexture(bool repeat = false) const;

private:
  struct Layer {
    enum class Kind { Svg, Text, Emoji, Inset } kind;
    std::string content;
    Vec2 center{0};
    float size = 0;
    Color color = {};
    Color outline = {};
    std::shared_ptr<const Artwork> inset = nullptr;
  };

  Image RenderAt(float scale) const;
  Image RenderLayer(const Layer& layer, float scale) const;

  int _width;
  int _height;
  std::vector<Layer> _layers;
};

/// A square picture of one emoji.
Artwork EmojiArt(std::string emoji, Color background = kClear);
/// A picture just about as wide as one line of text.
Artwork TextArt(std::string text, Color color, Color outline = kClear);

/// The colour as an SVG attribute's value.
std::string SvgColor(Color color);

}  // namespace Hometide::Art
