#pragma once

namespace Hometide {

class Camera;

/// Draws what a camera sees into a framebuffer of the size of its screen or target: gathers, culls and
/// sorts the renderers' draw calls, updates the camera's shadows, clears, and draws.
void DrawCamera(Camera& camera, unsigned framebuffer);

/// Binds what every scene shader knows of the camera and the light, for a kernel that works for a camera
/// before it draws.
void BindFrameUniforms(const Camera& camera);

}  // namespace Hometide
