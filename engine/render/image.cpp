/*
 * Keeps pictures as RGBA bytes and works on them with the processor, leaving scaling and PNG files
 * to the stb libraries. Pixels lie row by row at y * width + x, so `pixels` must hold width *
 * height entries. A PNG that cannot be read or written is reported through the result.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace Hometide {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

Pixel Over(Pixel top, Pixel bottom) {
  if (top.a == 255 || bottom.a == 0) return top;
  if (top.a == 0) return bottom;
  // Weights are scaled by 255 to stay in integers, and `total` is above zero because a clear top
  // has already returned. White of alpha 128 over opaque black weighs 32640 against 32385, which
  // gives grey 128 and alpha 255.
  const int topWeight = top.a * 255;
  const int bottomWeight = bottom.a * (255 - top.a);
  const int total = topWeight + bottomWeight;
  const auto mix = [&](int a, int b) {
    return static_cast<uint8_t>((a * topWeight + b * bottomWeight + total / 2) / total);
  };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
          static_cast<uint8_t>((total + 127) / 255)};
}

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Pixel::From(fill)) {}

void Image::Paste(const Image& source, int x, int y) {
  // The bounds cut off what lies outside this picture: with x = -2 the first column drawn is 0,
  // taken from the source's column 2.
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + source.width, width); ++column) {
      At(column, row) = Over(source.At(column - x, row - y), At(column, row));
    }
  }
}

Image Image::Scaled(int newWidth, int newHeight) const {
  Image scaled(newWidth, newHeight);
  if (IsEmpty() || scaled.IsEmpty()) return scaled;
  // Filters in linear light and weights colours by alpha; a stride of 0 means rows without gaps.
  stbir_resize_uint8_srgb(&pixels[0].r, width, height, 0, &scaled.pixels[0].r, newWidth, newHeight, 0,
                          kChannels, kAlphaChannel, 0);
  return scaled;
}

void Image::FlipVertically() {
  if (IsEmpty()) return;
  // The middle row of an odd height stays: of 5 rows, 0 and 4 swap, then 1 and 3.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Image::BleedEdges() {
  if (std::ranges::none_of(pixels, [](Pixel pixel) { return pixel.a == 0; })) return;
  // Breadth first from everything visible, so that each clear pixel takes the nearest colour.
  std::vector<bool> colored(pixels.size());
  std::vector<int> queue;
  queue.reserve(pixels.size());
  for (int i = 0; i < std::ssize(pixels); ++i) {
    colored[i] = pixels[i].a > 0;
    if (colored[i]) queue.push_back(i);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const auto spread = [&](int to) {
      if (to < 0 || to >= std::ssize(pixels) || colored[to]) return;
      // Marked when queued, so a pixel takes its colour once and the queue stays within its
      // reserved size.
      colored[to] = true;
      pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
      queue.push_back(to);
    };
    // Without the column checks a step would wrap to another row: at width 4, index 4 is column 0
    // and index 3 ends the row above.
    const int column = from % width;
    if (column > 0) spread(from - 1);
    if (column < width - 1) spread(from + 1);
    spread(from - width);
    spread(from + width);
  }
}

bool Image::WritePng(const std::filesystem::path& path) const {
  return !IsEmpty() && stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), 0) != 0;
}

bool Image::WriteOpaquePng(const std::filesystem::path& path) const {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const Pixel& pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  return !IsEmpty() && stbi_write_png(path.c_str(), width, height, 3, rgb.data(), 0) != 0;
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  // Asks for four channels whatever the file holds, which makes the bytes match `Pixel` for the
  // copy below.
  stbi_uc* bytes = stbi_load(path.c_str(), &width, &height, nullptr, kChannels);
  if (!bytes) return std::nullopt;
  Image image(width, height);
  std::memcpy(image.pixels.data(), bytes, image.pixels.size() * sizeof(Pixel));
  stbi_image_free(bytes);
  return image;
}

}  // namespace Hometide
