#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace Hometide {

/// A line through points, turned to face the camera. It is unlit unless given another material.
class LineRenderer : public Renderer {
public:
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< Otherwise the points are relative to the object.
  RibbonStyle style;

  explicit LineRenderer(float width = 0.1f, MaterialRef material = Material::Unlit());

  void Collect(DrawList& list) override;

private:
  MeshRef _mesh = Mesh::Create();
};

}  // namespace Hometide
