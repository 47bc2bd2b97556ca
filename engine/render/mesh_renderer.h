#pragma once

#include "engine/render/renderer.h"

namespace Hometide {

/// Draws a mesh where its object is. Without a material it uses the plain toy one.
class MeshRenderer : public Renderer {
public:
  MeshRef mesh;

  explicit MeshRenderer(MeshRef mesh = nullptr, MaterialRef material = nullptr);

  /// The box around the mesh in the world. It makes a lazy mesh bake.
  Bounds WorldBounds() const;

  void Collect(DrawList& list) override;
};

/// Draws many tinted copies of one mesh in one go: beads, crumbs, tiles.
class InstancedMeshRenderer : public MeshRenderer {
public:
  std::vector<MeshInstance> instances;  ///< Relative to the object.

  using MeshRenderer::MeshRenderer;

  bool DrawsInstances() const override { return true; }

  void Collect(DrawList& list) override;
};

}  // namespace Hometide
