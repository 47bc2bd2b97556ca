/*
 * Keeps a picture in step between memory and the GPU. Bind uploads when _uploaded is false; if a
 * producer is still set, Upload then drops the pixels and marks them released, and Pixels runs the
 * producer again on demand. Edit and SetPixels clear the producer, which makes the pixels in
 * memory the only source from then on.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"

namespace Hometide {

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
  // Remakes released pixels while the producer is still there to do it. Writing through the
  // returned reference after the next Bind needs another call to Edit, or the change is not
  // uploaded.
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
  // Works on a copy, since OpenGL takes the first row as the bottom one while _image stays
  // upright. An empty picture becomes a single pixel.
  Image bottomUp = Pixels().IsEmpty() ? Image(1, 1) : Pixels();
  bottomUp.FlipVertically();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bottomUp.width, bottomUp.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.pixels.data());
  if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  ApplySampling();
  _uploaded = true;
  // The driver keeps its own copy; ours can be made again by the producer.
  if (_producer) {
    // Width and Height answer from these while the pixels are released, without running the
    // producer.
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
  // Without mipmaps a mipmap filter would leave the texture incomplete, so the plain one is used.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

}  // namespace Hometide
