#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Hometide {

class Camera;

/// One of many copies of a mesh that are drawn together.
struct MeshInstance {
  Mat4 matrix{1};  ///< Relative to the draw call's own; scale it evenly.
  Color color = kWhite;
};

/// One thing to draw. What it points to must last until the camera has drawn.
struct DrawCall {
  Mesh* mesh = nullptr;
  const Material* material = nullptr;  ///< By default the renderer's.
  Mat4 matrix{1};
  /// In the space of `matrix`, around all instances. By default the mesh's; with neither, never culled.
  std::optional<Bounds> bounds = {};
  std::span<const MeshInstance> instances = {};
  /// Without a mesh: this many vertices of triangles, which the shader places by `gl_VertexID`.
  int vertexCount = 0;
  /// Instead of all the above: issues its own OpenGL calls, in the turn of the material's queue and
  /// with the material's blend, cull and depth state set.
  std::function<void()> custom = {};
};

/// What renderers hand to the camera that is about to draw.
struct DrawList {
  const Camera& camera;
  std::vector<DrawCall> calls;

  void Add(DrawCall call) { calls.push_back(std::move(call)); }

  void AddInstances(Mesh& mesh, const Mat4& matrix, std::span<const MeshInstance> instances);
};

}  // namespace Hometide
