#pragma once

#include <vector>

#include "engine/render/program_warm_up.h"

namespace Hometide {

class Camera;

/// Draws what a camera sees into a framebuffer of the size of its screen or target: gathers, culls and
/// sorts the renderers' draw calls, updates the camera's shadows, clears, and draws.
void DrawCamera(Camera& camera, unsigned framebuffer);

/// Binds what every scene shader knows of the camera and the light, for a kernel that works for a camera
/// before it draws.
void BindFrameUniforms(const Camera& camera);

/// The forms in which the cameras will draw the materials of the scene's renderers, hidden ones too, and the
/// skybox: what a scene's first frame draws or warms up.
std::vector<DrawForm> SceneDrawForms();

}  // namespace Hometide
