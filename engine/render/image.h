#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Hometide {

/// One sRGB pixel with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the top, as in a file; on a mesh, uv (0, 0) is its bottom left corner.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height, Color fill = kClear);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  bool IsEmpty() const { return pixels.empty(); }

  /// Lays `source` over this picture by its alpha, with its top left corner at (x, y).
  void Paste(const Image& source, int x, int y);
  Image Scaled(int newWidth, int newHeight) const;
  void FlipVertically();
  /// Gives fully clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
  void BleedEdges();

  [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;
  /// Without the alpha channel: three bytes a pixel.
  [[nodiscard]] bool WriteOpaquePng(const std::filesystem::path& path) const;
  static std::optional<Image> ReadPng(const std::filesystem::path& path);
};

/// Draws an SVG document fitted into `width` x `height` pixels, with its edges bled unless it is only a
/// layer of a larger picture that bleeds them itself. Safe on any thread. Throws `std::runtime_error`
/// for a document that does not parse.
Image RasterizeSvg(std::string_view svg, int width, int height, bool bleed = true);

}  // namespace Hometide
