/*
 * Turns glyphs into pictures that can be sampled at any size, and caches them. `PictureOf`
 * searches the cache and otherwise has `MakePicture` rasterise the glyph; a letter then goes
 * through `ToDistanceField`, while an emoji keeps its colours. The field is worked out on a grid
 * twice as fine as the result, from one `DistanceGrid` to the ink and one to the paper, whose
 * difference is a signed depth.
 */
#include "engine/text/glyph_picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace Hometide {
namespace {

constexpr int kFieldPixelsPerEm = 64;
constexpr int kOversampling = 2;
// Marks a cell without a seed. `SpreadAlong` skips such cells, and a line of nothing else stays
// unchanged.
constexpr float kFar = 1e9f;

/// Squared distances on a grid, spread from seeded cells by Felzenszwalb and Huttenlocher's method.
class DistanceGrid {
public:
  DistanceGrid(int width, int height, float initial)
      : _width(width), _height(height), _squares(static_cast<size_t>(width) * height, initial) {}

  float& Square(int x, int y) { return _squares[y * _width + x]; }

  void Spread() {
    // Squared distances add up over the axes, so the rows can build on the columns' results: a
    // seed 4 down and 3 across gives 16, then 9 + 16 = 25.
    for (int x = 0; x < _width; ++x) SpreadAlong(&Square(x, 0), _width, _height);
    for (int y = 0; y < _height; ++y) SpreadAlong(&Square(0, y), 1, _width);
  }

private:
  struct Parabola {
    float apex;
    float height;
    float start;  // where it becomes the lowest
  };

  void SpreadAlong(float* cells, ptrdiff_t stride, int count) {
    _envelope.clear();
    for (int i = 0; i < count; ++i) {
      Parabola next = {static_cast<float>(i), cells[i * stride], -kFar};
      if (next.height >= kFar) continue;
      for (; !_envelope.empty(); _envelope.pop_back()) {
        const Parabola& last = _envelope.back();
        // Where the two parabolas cross: equal heights at 2 and 6 give 4. If that is no later than
        // the start of `last`, `last` is nowhere the lowest and is dropped.
        next.start = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
        if (next.start > last.start) break;
      }
      _envelope.push_back(next);
    }
    if (_envelope.empty()) return;
    // The starts rise along the envelope, so this index only moves forward and a line takes linear
    // time.
    size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<float>(i);
      while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].start < at) ++lowest;
      const float run = at - _envelope[lowest].apex;
      cells[i * stride] = run * run + _envelope[lowest].height;
    }
  }

  int _width;
  int _height;
  std::vector<float> _squares;
  std::vector<Parabola> _envelope;
};

GlyphBitmap ToDistanceField(const GlyphBitmap& coverage) {
  // At 128 pixels per em this is 32, room enough for the field to fade out beyond the glyph.
  const int margin = static_cast<int>(GlyphPicture::kSpread * coverage.pixelsPerEm);
  GlyphBitmap field;
  field.width = (coverage.width + 2 * margin) / kOversampling;
  field.height = (coverage.height + 2 * margin) / kOversampling;
  field.pixelsPerEm = kFieldPixelsPerEm;
  // Y points up here, so the margin moves the corner left and up.
  field.topLeft = (coverage.topLeft + Vec2(-margin, margin)) / static_cast<float>(kOversampling);

  DistanceGrid toInk(field.width * kOversampling, field.height * kOversampling, kFar);
  DistanceGrid toPaper(field.width * kOversampling, field.height * kOversampling, 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const uint8_t ink = coverage.bytes[y * coverage.width + x];
      if (ink == 0) continue;
      // A partly covered pixel tells how far its centre is from the edge.
      const float depth = static_cast<float>(ink) / 255 - 0.5f;
      // Ink 64 is about 0.25 short of the edge, so `toInk` gets about 0.062 and `toPaper` 0; ink
      // 191 gives the reverse. Full ink is no edge, so it takes its distance to paper from other
      // cells.
      toInk.Square(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
      toPaper.Square(x + margin, y + margin) = ink == 255 ? kFar : (depth > 0 ? depth * depth : 0);
    }
  }
  toInk.Spread();
  toPaper.Spread();

  constexpr int kSamples = kOversampling * kOversampling;
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float depth = 0;
      for (int sample = 0; sample < kSamples; ++sample) {
        const int sampleX = x * kOversampling + sample % kOversampling;
        const int sampleY = y * kOversampling + sample / kOversampling;
        depth += std::sqrt(toPaper.Square(sampleX, sampleY)) - std::sqrt(toInk.Square(sampleX, sampleY));
      }
      // Averages the samples and scales the margin to half the range. With four samples and a
      // margin of 32 the divisor is 256, so a depth of 32 in each gives 0.5 + 128 / 256 = 1.
      const float value = 0.5f + depth / static_cast<float>(2 * kSamples * margin);
      field.bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)));
    }
  }
  return field;
}

GlyphPicture MakePicture(Glyph glyph) {
  GlyphBitmap bitmap = RasterizeGlyph(glyph, kFieldPixelsPerEm * kOversampling);
  // A blank or unloadable glyph becomes an empty picture, which samples as 0 everywhere.
  if (bitmap.bytes.empty()) return {};
  if (bitmap.channels == 1) bitmap = ToDistanceField(bitmap);
  // Measured before the bitmap is moved away, and by its own `pixelsPerEm`, which differs between
  // a field and an emoji.
  const Vec2 size = Vec2(bitmap.width, bitmap.height) / bitmap.pixelsPerEm;
  const Vec2 topLeft = bitmap.topLeft / bitmap.pixelsPerEm;
  return {std::move(bitmap), Rect{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

Vec4 Texel(const GlyphBitmap& bitmap, int x, int y) {
  Vec4 texel(0);
  // Outside counts as 0, so samples fade out at the border.
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return texel;
  for (int channel = 0; channel < bitmap.channels; ++channel) {
    texel[channel] = bitmap.bytes[(y * bitmap.width + x) * bitmap.channels + channel];
  }
  return texel / 255.0f;
}

}  // namespace

Vec4 GlyphPicture::Sample(Vec2 point) const {
  // Rows run down while ems run up, hence the flip. The half puts whole numbers at pixel centres.
  const Vec2 pixel = (point * bitmap.pixelsPerEm - bitmap.topLeft) * Vec2(1, -1) - 0.5f;
  // A bare cast would turn -0.3 into 0 and leave a negative blend; `floor` gives -1 and a blend of
  // 0.7.
  const int x = static_cast<int>(std::floor(pixel.x));
  const int y = static_cast<int>(std::floor(pixel.y));
  const Vec2 blend = pixel - Vec2(x, y);
  return glm::mix(glm::mix(Texel(bitmap, x, y), Texel(bitmap, x + 1, y), blend.x),
                  glm::mix(Texel(bitmap, x, y + 1), Texel(bitmap, x + 1, y + 1), blend.x), blend.y);
}

const GlyphPicture& PictureOf(Glyph glyph, EmojiStore* store) {
  static std::mutex mutex;
  static std::map<Glyph, GlyphPicture> pictures;
  // Held while the picture is made, so two threads never make the same cached glyph twice. The
  // font mutex is taken inside this one, so that order must be kept.
  const std::scoped_lock lock(mutex);
  if (const auto found = pictures.find(glyph); found != pictures.end()) return found->second;
  GlyphPicture picture = MakePicture(glyph);
  // An emoji in `store` is not entered in the map, so asking again makes another copy. Neither a
  // deque growing at its end nor a map moves its elements, so returned references stay valid as
  // more are added.
  if (store && picture.IsEmoji()) return store->emplace_back(std::move(picture));
  return pictures.emplace(glyph, std::move(picture)).first->second;
}

}  // namespace Hometide
