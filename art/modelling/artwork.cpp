/*
 * Collects drawing calls into an ordered list of layers and turns them into pixels later, from
 * back to front. Vector shapes all end in `Svg`, while text, emoji and insets add a layer each.
 * `Render` goes through `RenderAt`, which asks `RenderLayer` for one image per layer and pastes
 * it; an inset leads back into `RenderAt` at its own scale. `HashInto` reduces the picture to a
 * key, by which `ToTexture` shares textures and finds finished pictures on disk.
 */
#include "art/modelling/artwork.h"

#include <fmt/format.h>

#include <algorithm>

#include "art/modelling/bake_cache.h"
#include "art/modelling/content_hash.h"
#include "art/modelling/shared_by_content.h"
#include "engine/text/render_text.h"

namespace Hometide::Art {
namespace {

constexpr float kTextThickening = 0.018f;  // ems
constexpr float kTextOutline = 0.11f;      // ems

std::string SvgPoints(const std::vector<Vec2>& points) {
  std::string text;
  for (Vec2 point : points) text += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
  return text;
}

// At least one pixel, so that a tiny layer still yields an image: 0.3 becomes 1.
int Pixels(float length) { return std::max(1, int(std::round(length))); }

}  // namespace

std::string SvgColor(Color color) {
  const Pixel pixel = Pixel::From(color);
  return fmt::format("rgba({},{},{},{:.3f})", pixel.r, pixel.g, pixel.b, color.a);
}

Artwork::Artwork(int width, int height, Color background)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {
  // One unit over each edge, so that the border has no half-covered pixels: 160 by 160 is filled
  // from -1 to 161. A clear background adds no layer.
  if (background.a > 0) Rectangle(Size() / 2.0f, Size() + 2.0f, background);
}

Artwork& Artwork::Svg(std::string elements) {
  // Only the last layer may grow. Joining an earlier one would slip new shapes beneath text or
  // emoji already placed over it.
  if (!_layers.empty() && _layers.back().kind == Layer::Kind::Svg) {
    _layers.back().content += elements;
  } else {
    _layers.push_back({Layer::Kind::Svg, std::move(elements), Size() / 2.0f});
  }
  return *this;
}

Artwork& Artwork::Rectangle(Vec2 center, Vec2 size, Color color, float round) {
  const Vec2 corner = center - size / 2.0f;
  return Svg(fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='{}' fill='{}'/>", corner.x, corner.y,
                         size.x, size.y, round, SvgColor(color)));
}

Artwork& Artwork::Circle(Vec2 center, float radius, Color color) {
  return Svg(
      fmt::format("<circle cx='{}' cy='{}' r='{}' fill='{}'/>", center.x, center.y, radius, SvgColor(color)));
}

Artwork& Artwork::Line(const std::vector<Vec2>& points, float width, Color color) {
  return Svg(fmt::format("<polyline points='{}' fill='none' stroke-width='{}' stroke='{}'/>",
                         SvgPoints(points), width, SvgColor(color)));
}

Artwork& Artwork::Fill(const Outline& outline, Vec2 center, Color color) {
  Outline placed = outline;
  // SVG's y grows downward, hence the flip: about a centre of (128, 130) the point (0, 10) lands
  // at (128, 120).
  for (Vec2& point : placed) point = center + point * Vec2(1, -1);
  return Svg(fmt::format("<polygon points='{}' fill='{}'/>", SvgPoints(placed), SvgColor(color)));
}

Artwork& Artwork::Text(std::string text, Vec2 center, float size, Color color, Color outline) {
  _layers.push_back({Layer::Kind::Text, std::move(text), center, size, color, outline});
  return *this;
}

Artwork& Artwork::Emoji(std::string emoji, Vec2 center, float size) {
  _layers.push_back({Layer::Kind::Emoji, std::move(emoji), center, size});
  return *this;
}

Artwork& Artwork::Inset(const Artwork& other, Vec2 center, float width) {
  // A copy, so later changes to `other` don't show here.
  _layers.push_back({Layer::Kind::Inset, "", center, width, {}, {}, std::make_shared<Artwork>(other)});
  return *this;
}

void Artwork::HashInto(ContentHash& hash) const {
  hash.Add(_width, _height, _layers.size());
  for (const Layer& layer : _layers) {
    // Each field of a layer counts, the inset through its own hash. A new field left out would let
    // two different pictures share one texture and one stored file.
    hash.AddText(layer.content).Add(layer.kind, layer.center, layer.size, layer.color, layer.outline);
    if (layer.inset) layer.inset->HashInto(hash);
  }
}

Image Artwork::RenderLayer(const Layer& layer, float scale) const {
  if (layer.kind == Layer::Kind::Emoji) return RenderEmoji(layer.content, Pixels(layer.size * scale));
  // An inset 256 wide that is to be 64 wide is drawn from its layers at a quarter of the scale,
  // not shrunk as pixels.
  if (layer.kind == Layer::Kind::Inset)
    return layer.inset->RenderAt(scale * layer.size / layer.inset->_width);
  if (layer.kind == Layer::Kind::Svg) {
    const std::string document = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}' preserveAspectRatio='none' "
        "stroke-linecap='round' stroke-linejoin='round' font-family='Quicksand' font-weight='bold'>{}</svg>",
        _width, _height, layer.content);
    // Clear pixels add nothing where the layer is pasted, and `Render` bleeds the whole picture once.
    return RasterizeSvg(document, Pixels(_width * scale), Pixels(_height * scale), /*bleed=*/false);
  }
  TextStyle style{.size = layer.size * scale,
                  .color = layer.color,
                  .thicken = kTextThickening,
                  .outline = layer.outline.a > 0 ? kTextOutline : 0,
                  .outlineColor = layer.outline,
                  .richText = false};
  const Image text = RenderText(layer.content, style);
  if (text.width <= _width * scale) return text;
  // Drawn again rather than squeezed; outline and thickening follow, being in ems. Text 320 wide
  // in a picture of 256 goes from size 70 to 56.
  style.size *= _width * scale / text.width;
  return RenderText(layer.content, style);
}

Image Artwork::RenderAt(float scale) const {
  Image image(Pixels(_width * scale), Pixels(_height * scale));
  for (const Layer& layer : _layers) {
    const Image part = RenderLayer(layer, scale);
    const Vec2 corner = glm::round(layer.center * scale - Vec2(part.width, part.height) / 2.0f);
    image.Paste(part, int(corner.x), int(corner.y));
  }
  return image;
}

Image Artwork::Render() const {
  Image image = RenderAt(1);
  image.BleedEdges();
  return image;
}

TextureRef Artwork::ToTexture(bool repeat) const {
  ContentHash hash;
  HashInto(hash.Add(repeat));
  return SharedByContent<Texture>(hash.Value(), [&] {
    return Texture::CreateLazy(
        [artwork = *this, key = hash.Value()] {
          return CachedPicture(key, [&] { return artwork.Render(); });
        },
        {.repeat = repeat});
  });
}

Artwork EmojiArt(std::string emoji, Color background) {
  return Artwork(160, 160, background).Emoji(std::move(emoji), {80, 80}, 150);
}

Artwork TextArt(std::string text, Color color, Color outline) {
  // Counts the bytes that begin a UTF-8 character, so that é is one letter, and does so before
  // `text` is moved away. Three letters give 3 * 62 + 32 = 218 pixels; one letter gets the least
  // width, 128.
  const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  const int width = std::max(128, int(letters) * 62 + 32);
  return Artwork(width, 128).Text(std::move(text), Vec2(width / 2, 64), 104, color, outline);
}

}  // namespace Hometide::Art
