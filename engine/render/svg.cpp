/*
 * Turns SVG text into an Image. librsvg parses the text, Cairo paints straight into the image's
 * own memory, and a last pass rewrites each pixel in place as straight RGBA. The Cairo objects
 * live in an inner block, so they are gone before that pass touches the pixels they drew to.
 */
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/image.h"

namespace Hometide {
namespace {

template <auto Release, class T>
auto Own(T* pointer) {
  return std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>(pointer);
}

[[noreturn]] void Fail(GError* error) {
  // Frees the error only on the way out, after its message has been copied into the exception.
  const auto owned = Own<g_error_free>(error);
  throw std::runtime_error(std::string("Bad SVG: ") + (error ? error->message : "it could not be drawn"));
}

/// Cairo's pixels are premultiplied, and blue comes first.
Pixel FromCairo(Pixel raw) {
  if (raw.a == 0) return {};
  // Adding half the alpha rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
  // 128.
  const auto straight = [&](int value) { return static_cast<uint8_t>((value * 255 + raw.a / 2) / raw.a); };
  return {straight(raw.b), straight(raw.g), straight(raw.r), raw.a};
}

}  // namespace

Image RasterizeSvg(std::string_view svg, int width, int height, bool bleed) {
  GError* error = nullptr;
  const auto document = Own<g_object_unref>(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!document) Fail(error);

  Image image(width, height);
  // The surface takes the address of the first pixel, so an empty image must leave before it.
  if (image.IsEmpty()) return image;
  {
    const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create_for_data(
        &image.pixels[0].r, CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const auto painter = Own<cairo_destroy>(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) Fail(error);
    cairo_surface_flush(surface.get());
  }
  for (Pixel& pixel : image.pixels) pixel = FromCairo(pixel);
  if (bleed) image.BleedEdges();
  return image;
}

}  // namespace Hometide
