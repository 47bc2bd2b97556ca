/*
 * Records where the object has been as timed points, newest first, and rebuilds a ribbon through
 * them whenever it is collected, because the ribbon depends on the camera. Old points leave from
 * the back, so the deque stays sorted by time.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Hometide {

TrailRenderer::TrailRenderer(float width, float seconds, Color color)
    : Renderer(Material::Unlit()),
      seconds(seconds),
      style{.startWidth = width, .endWidth = 0, .startColor = color, .endColor = color.WithAlpha(0)} {}

void TrailRenderer::OnLateFrame() {
  const float now = Time::Now();
  while (!_points.empty() && now - _points.back().time > seconds) _points.pop_back();
  const Vec3 position = object().Position();
  if (emitting && (_points.empty() || glm::distance(position, _points.front().position) >= minDistance)) {
    _points.push_front({position, now});
  }
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::Collect(DrawList& list) {
  std::vector<Vec3> path;
  // Joins the streak to the object, which may have moved up to minDistance since the last stored
  // point.
  if (emitting) path.push_back(object().Position());
  for (const Point& point : _points) path.push_back(point.position);
  _mesh->Edit() = BuildRibbon(path, style, list.camera);
  list.Add({.mesh = _mesh.get()});
}

}  // namespace Hometide
