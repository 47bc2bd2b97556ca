#pragma once

#include <functional>

#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace Hometide {

enum class AntiAliasing {
  Automatic,  ///< Multisampling on a GPU, the edge filter on a software renderer.
  Off,
  EdgeFilter,
  Multisample,
};

/// Draws every enabled camera at the screen's size, smooths the edges, then draws the overlays.
/// It changes no game state. The result is the texture that a window shows.
RenderTexture& DrawFrame();
/// Draws a frame and returns it, opaque.
Image CaptureFrame();
/// Waits until all drawing is done.
void FinishFrame();

/// Adds drawing on top of every frame of this run, lower orders first. It finds the frame bound as the
/// target with the viewport over all of it, depth test, culling and scissor off, and alpha blending on.
void AddOverlay(int order, std::function<void()> draw);
void SetAntiAliasing(AntiAliasing mode);

/// What the last frame took.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int shadowTriangles = 0;  ///< Those drawn into the shadow map; what stands still is not drawn again.
};

FrameStats& LastFrameStats();

}  // namespace Hometide
