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

  /// A picture made by a producer gives its pixels up once they are on the GPU, and is made again when they
  /// are asked for later.
  const Image& Pixels() const;

  /// The pixels, for changing; they are uploaded again at the next draw, and kept from then on.
  Image& Edit();
  void SetPixels(Image image);

  bool IsPending() const { return _image.IsPending(); }

  const TextureOptions& Options() const { return _options; }

  virtual int Width() const { return _released ? _width : Pixels().width; }

  virtual int Height() const { return _released ? _height : Pixels().height; }

  /// Whether only the GPU holds the pixels now.
  bool HasReleasedPixels() const { return _released; }

  /// Binds to a texture unit, uploading first if need be. Shaders read sRGB values with straight alpha.
  virtual void Bind(int unit);

protected:
  /// Applies the options to the bound texture.
  void ApplySampling() const;

  TextureOptions _options;
  GlObject _texture{GlObject::Kind::Texture};

private:
  void Upload();

  mutable Lazy<Image> _image;
  std::function<Image()> _producer;  ///< while the pixels are the producer's, unedited
  mutable bool _released = false;
  int _width = 0;
  int _height = 0;
  bool _uploaded = false;
};

}  // namespace Hometide
