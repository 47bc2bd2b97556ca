#pragma once

#include <deque>

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace Hometide {

/// A streak along the way that its object has just come. The style starts at the object; by default it
/// tapers and fades. Disabling it clears it.
class TrailRenderer : public Renderer {
public:
  float seconds;              ///< How long a point of the way stays.
  float minDistance = 0.02f;  ///< Units between points.
  bool emitting = true;
  RibbonStyle style;

  explicit TrailRenderer(float width = 0.2f, float seconds = 0.3f, Color color = {1, 1, 1, 0.7f});

  void Clear() { _points.clear(); }

  void Collect(DrawList& list) override;

protected:
  void OnLateFrame() override;
  void OnDisable() override;

private:
  struct Point {
    Vec3 position;
    float time;
  };

  std::deque<Point> _points;  // Newest first.
  MeshRef _mesh = Mesh::Create();
};

}  // namespace Hometide
