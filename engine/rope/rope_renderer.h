#pragma once

#include <functional>

#include "engine/render/renderer.h"
#include "engine/rope/rope.h"

namespace Hometide {

/// Draws the rope of its object as a tube. The uvs run once around it and, from 0 to 1, along it.
class RopeRenderer : public Renderer {
public:
  int sides = 10;
  int ringsPerSegment = 2;
  /// The thickness as a share of the rope's radius, at a uv. Without it the tube is round and even.
  std::function<float(Vec2 uv)> profile;
  /// Ropes that darken this one where they lie against it.
  std::vector<Handle<Rope>> neighbours;

  explicit RopeRenderer(MaterialRef material = nullptr) : Renderer(std::move(material)) {}

  void Collect(DrawList& list) override;

private:
  void LayOutGrid(int rings);
  void Shape(const Rope& rope, int rings);
  void ShadeCreases(int rings);

  MeshRef _mesh = Mesh::Create();
  std::vector<float> _thickness;
  int64_t _shapedFrame = -1;
};

}  // namespace Hometide
