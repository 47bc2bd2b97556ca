/*
 * Rebuilds a camera-facing ribbon from the current points at each Collect, so changes to points or
 * style need no further call.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"

namespace Hometide {

LineRenderer::LineRenderer(float width, MaterialRef material)
    : Renderer(std::move(material)), style{.startWidth = width, .endWidth = width} {}

void LineRenderer::Collect(DrawList& list) {
  std::vector<Vec3> path = points;
  // The mesh is added without a matrix, so its vertices must be in world space.
  if (!worldSpace) {
    for (Vec3& point : path) point = object().TransformPoint(point);
  }
  _mesh->Edit() = BuildRibbon(path, style, list.camera);
  list.Add({.mesh = _mesh.get()});
}

}  // namespace Hometide
