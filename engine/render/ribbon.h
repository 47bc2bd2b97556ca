#pragma once

#include <span>

#include "engine/render/mesh_data.h"

namespace Hometide {

class Camera;

/// Width and colour from one end of a line or trail to the other.
struct RibbonStyle {
  float startWidth = 0.1f;  ///< In units.
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  bool roundEnds = true;
};

/// A strip through points in the world that faces the camera. Its u runs along it from 0 to 1.
MeshData BuildRibbon(std::span<const Vec3> points, const RibbonStyle& style, const Camera& camera);

}  // namespace Hometide
