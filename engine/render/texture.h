#pragma once

#include <functional>
#include <memory>

#include "engine/render/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/lazy.h"

namespace Hometide {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeat = false;  ///< Tiles beyond 0..1; otherwise the edge is stretched.
  bool mipmaps = true;  ///< Switch off for a picture that is edited often or never shrunk.
  bool smooth = true;   ///< Off shows square pixels.
};

/// A picture that shaders can sample. It reaches the GPU when it is first drawn.
class Texture {
public:
  static TextureRef Create(Image image, TextureOptions options = {});
  /// The producer runs on any thread, before the next drawn frame or when the pixels are asked for.
  static TextureRef CreateLazy(std::function<Image()> producer, TextureOptions options = {});
  static const TextureRef& White();

  Texture(Lazy<Image> image, TextureOptions options) : _options(options), _image(std::move(image)) {}

  virtual ~Texture() = default;

  const Image& Pixels() const { return _image.Get(); }

  /// The pixels, for changing; they are uploaded again at the next draw.
  Image& Edit();
  void SetPixels(Image image);

  bool IsPending() const { return _image.IsPending(); }

  const TextureOptions& Options() const { return _options; }

  virtual int Width() const { return Pixels().width; }

  virtual int Height() const { return Pixels().height; }

  /// Binds to a texture unit, uploading first if need be. Shaders read sRGB values with straight alpha.
  virtual void Bind(int unit);

protected:
  /// Applies the options to the bound texture.
  void ApplySampling() const;

  TextureOptions _options;
  GlObject _texture{GlObject::Kind::Texture};

private:
  void Upload();

  Lazy<Image> _image;
  bool _uploaded = false;
};

}  // namespace Hometide
