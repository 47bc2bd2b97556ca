#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Hometide {

class RenderTexture;
using RenderTextureRef = std::shared_ptr<RenderTexture>;

/// A texture that a camera draws into. It starts clear.
class RenderTexture : public Texture {
public:
  enum class Format {
    Color,   ///< RGBA, with a depth and stencil buffer beside it.
    Shadow,  ///< 16-bit depth alone, sampled through a `sampler2DShadow`.
  };

  static RenderTextureRef Create(int width, int height, Format format = Format::Color);

  RenderTexture(int width, int height, Format format = Format::Color);

  int Width() const override { return _width; }

  int Height() const override { return _height; }

  void Bind(int unit) override;
  /// Makes this the target of drawing, with the viewport over all of it.
  void Activate();
  /// Activates and clears it, depth included.
  void Clear(Color color);
  /// Waits for the GPU and returns the colours.
  Image Read();
  /// The OpenGL name of its framebuffer.
  unsigned Framebuffer();

private:
  void Allocate();

  int _width;
  int _height;
  Format _format;
  GlObject _framebuffer{GlObject::Kind::Framebuffer};
  GlObject _depth{GlObject::Kind::Renderbuffer};
};

}  // namespace Hometide
