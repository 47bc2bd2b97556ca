#pragma once

#include <functional>

#include "art/modelling/field.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// A point of a flat patch, in the x-y plane of its projector.
struct PatchPoint {
  Vec2 position;
  Color color;
};

struct Projector {
  /// The patch lies in this frame's x-y plane and is cast along its +z onto the side that faces -z.
  Mat4 frame{1};
  /// How far the patch floats above the surface.
  float lift = 0.002f;
  /// The z in that frame from which to look for the surface; by default from outside the shape.
  std::optional<float> start = {};
};

/// Casts a grid of points onto a field: crisp face features and stickers. `pointAt` takes (u, v) in 0..1,
/// which become the texture coordinates. The same grid with other points makes a blend shape. Points that
/// miss the surface are clear.
MeshData ProjectPatch(const Field& field, int columns, int rows,
                      const std::function<PatchPoint(float u, float v)>& pointAt,
                      const Projector& projector = {});

}  // namespace Hometide::Art
