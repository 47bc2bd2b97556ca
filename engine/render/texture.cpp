#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"

namespace Hometide {
namespace {

std::string_view BytesOf(const Image& image) {
  return {reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel)};
}

/// The smaller levels of a picture, as the driver made them from it, in a file of the cache folder named
/// by the picture's pixels and the driver. The software renderer makes them by drawing, with code that it
/// makes anew in every process for each form of picture (up to 250 ms for one), while a picture from a
/// producer is the same at every load.
class KeptLevels {
public:
  explicit KeptLevels(const Image& first) : _width(first.width), _height(first.height) {
    const size_t pixels = std::hash<std::string_view>()(BytesOf(first));
    const std::string name =
        fmt::format("{:016x} {}x{} {} {}", pixels, _width, _height, Gpu().name, Gpu().version);
    _path = CacheFolder() / "levels" / fmt::format("{:016x}.levels", std::hash<std::string>()(name));
  }

  /// Gives the bound texture the levels kept before; false if there are none.
  bool Upload() const {
    const std::optional<std::string> file = ReadFile(_path);
    size_t expected = sizeof(size_t);
    for (int level = 1; level < Count(); ++level) expected += Bytes(level);
    if (!file || file->size() != expected) return false;
    const std::string_view levels = std::string_view(*file).substr(sizeof(size_t));
    size_t stored = 0;
    std::memcpy(&stored, file->data(), sizeof stored);
    if (stored != std::hash<std::string_view>()(levels)) return false;
    for (int level = 1, offset = 0; level < Count(); offset += static_cast<int>(Bytes(level)), ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, Side(_width, level), Side(_height, level), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, levels.data() + offset);
    }
    return true;
  }

  /// Reads the levels of the bound texture back and keeps them.
  void Keep(unsigned texture) const {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    std::string levels;
    for (int level = 1; level < Count(); ++level) {
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
      const size_t start = levels.size();
      levels.resize(start + Bytes(level));
      glReadPixels(0, 0, Side(_width, level), Side(_height, level), GL_RGBA, GL_UNSIGNED_BYTE,
                   levels.data() + start);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    const size_t checksum = std::hash<std::string_view>()(levels);
    std::string file(sizeof checksum, '\0');
    std::memcpy(file.data(), &checksum, sizeof checksum);
    WriteFile(_path, file + levels);
  }

private:
  static int Side(int first, int level) { return std::max(first >> level, 1); }

  int Count() const { return std::bit_width(static_cast<unsigned>(std::max(_width, _height))); }

  size_t Bytes(int level) const {
    return static_cast<size_t>(Side(_width, level)) * Side(_height, level) * sizeof(Pixel);
  }

  int _width;
  int _height;
  std::filesystem::path _path;
};

}  // namespace

TextureRef Texture::Create(Image image, TextureOptions options) {
  return std::make_shared<Texture>(Lazy<Image>(std::move(image)), options);
}

TextureRef Texture::CreateLazy(std::function<Image()> producer, TextureOptions options) {
  auto texture = std::make_shared<Texture>(Lazy<Image>(producer), options);
  texture->_producer = std::move(producer);
  return texture;
}

const TextureRef& Texture::White() {
  static const TextureRef white = Create(Image(1, 1, kWhite), {.mipmaps = false});
  return white;
}

const Image& Texture::Pixels() const {
  if (_released) {
    _image = Lazy<Image>(_producer());
    _released = false;
  }
  return _image.Get();
}

Image& Texture::Edit() {
  Pixels();
  _producer = nullptr;
  _uploaded = false;
  return _image.Get();
}

void Texture::SetPixels(Image image) {
  _image = Lazy<Image>(std::move(image));
  _producer = nullptr;
  _released = false;
  _uploaded = false;
}

void Texture::Bind(int unit) {
  const GLuint name = _texture.Id();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
  if (!_uploaded) Upload();
}

void Texture::Upload() {
  Image bottomUp = Pixels().IsEmpty() ? Image(1, 1) : Pixels();
  bottomUp.FlipVertically();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bottomUp.width, bottomUp.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.pixels.data());
  if (_options.mipmaps) {
    // Only where making them costs more than reading them back once, and for pictures that come again.
    const bool keep = _producer && Gpu().software && !CacheFolder().empty();
    const std::optional<KeptLevels> kept = keep ? std::optional<KeptLevels>(bottomUp) : std::nullopt;
    if (!kept || !kept->Upload()) {
      glGenerateMipmap(GL_TEXTURE_2D);
      if (kept) kept->Keep(_texture.Id());
    }
  }
  ApplySampling();
  _uploaded = true;
  // The driver keeps its own copy; ours can be made again by the producer.
  if (_producer) {
    _width = Pixels().width;
    _height = Pixels().height;
    _image = Lazy<Image>(Image{});
    _released = true;
  }
}

void Texture::ApplySampling() const {
  const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint filter = _options.smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

}  // namespace Hometide
