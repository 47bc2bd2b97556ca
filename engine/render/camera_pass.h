#pragma once

namespace Hometide {

class Camera;

/// Draws what a camera sees into a framebuffer of the size of its screen or target: gathers, culls and
/// sorts the renderers' draw calls, updates the camera's shadows, clears, and draws.
void DrawCamera(Camera& camera, unsigned framebuffer);

}  // namespace Hometide
