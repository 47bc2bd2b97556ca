#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Hometide {

/// Runs Dear ImGui on the engine's touches and draws it with the engine's meshes. Only `Draw` needs OpenGL.
/// There is one at a time.
class GuiHost {
public:
  GuiHost();
  ~GuiHost();
  GuiHost(const GuiHost&) = delete;
  GuiHost& operator=(const GuiHost&) = delete;

  /// Lets `show` lay out this frame's widgets and answer the first finger.
  void RunFrame(const std::function<void()>& show);
  /// Draws what the last `RunFrame` laid out. Call it from an overlay.
  void Draw();

private:
  Material _material{"canvas"};
  MeshRef _mesh = Mesh::Create();
};

}  // namespace Hometide
