#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Hometide::Basketballv2 {

/// Previews a throw with a row of shrinking markers, and a shadow on the backboard if it goes long.
class ProjectileArc : public Component {
public:
  int Iteration = 20;  ///< Steps of the preview; every second one has a marker.
  ObjectTemplate sphereTemplate;
  Handle<Object> sphereParent;
  Handle<Object> shadowProjector;
  float projectorDistance = 0;  ///< From the last marker to its shadow, along x.
  Handle<Object> targetPosition;

  void Clear(bool hide);
  void DrawPath(Vec3 start, Vec3 target, float height, float gravity, Quat rotation);

protected:
  void OnCreate() override;

private:
  std::vector<Handle<Object>> _arcSpheres;
};

}  // namespace Hometide::Basketballv2
