/*
 * Creates the GL objects of a render texture on first use rather than in the constructor, which
 * only notes size and format. `Bind` and `Framebuffer` both test whether the framebuffer exists
 * and call `Allocate` if not; drawing, clearing and reading get there through `Activate`.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace Hometide {

RenderTextureRef RenderTexture::Create(int width, int height, Format format) {
  return std::make_shared<RenderTexture>(width, height, format);
}

// A side of 0 or less becomes 1. Mipmaps are off because `Allocate` gives storage to level 0
// alone.
RenderTexture::RenderTexture(int width, int height, Format format)
    : Texture(Lazy<Image>(Image()), {.mipmaps = false}),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _format(format) {}

// The unit is chosen before `Allocate`, which binds and then unbinds the texture on whichever unit
// is active: the other way round it would empty a unit that another texture holds. The bind comes
// last for the same reason.
void RenderTexture::Bind(int unit) {
  Gl::Require();
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!_framebuffer.Exists()) Allocate();
  glBindTexture(GL_TEXTURE_2D, _texture.Id());
}

unsigned RenderTexture::Framebuffer() {
  if (!_framebuffer.Exists()) Allocate();
  return _framebuffer.Id();
}

void RenderTexture::Activate() {
  const GLuint framebuffer = Framebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, _width, _height);
}

void RenderTexture::Clear(Color color) {
  Activate();
  glDisable(GL_SCISSOR_TEST);
  Gl::Clear(color);
}

// OpenGL returns the bottom row first, hence the flip. This texture stays the drawing target
// afterwards.
Image RenderTexture::Read() {
  Activate();
  Image image(_width, _height);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  image.FlipVertically();
  return image;
}

void RenderTexture::Allocate() {
  // The first use may be as a material's texture, in the middle of drawing into something else.
  const GLuint framebuffer = _framebuffer.Id();
  GLint drawingInto = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingInto);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBindTexture(GL_TEXTURE_2D, _texture.Id());
  ApplySampling();

  if (_format == Format::Shadow) {
    // 65535 reads as depth 1, the far end, so a map sampled before its first drawing shadows
    // nothing.
    const std::vector<uint16_t> farthest(static_cast<size_t>(_width) * _height, UINT16_MAX);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, _width, _height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, farthest.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
  } else {
    // Pixels are passed because storage made from a null pointer has undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Image(_width, _height).pixels.data());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawingInto);
}

}  // namespace Hometide
