#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace Hometide {

class Mask;

/// What a `Painter` paints with.
struct Brush {
  TextureRef texture = nullptr;
  /// Its shader goes with `canvas.vert`, and finds the texture as "_BaseMap".
  MaterialRef material = nullptr;
  /// Above 0, the texture's red is a distance field, and this is its value at the ink's edge.
  float edge = 0;
};

/// Collects the triangles of a canvas, in batches of one texture. It cuts them to their masks' rectangles
/// itself, so that what is scrolled out of sight costs no drawing.
class Painter {
public:
  struct Corner {
    Vec2 position;  ///< In the graphic's own space.
    Vec2 uv{0};
    Color color = kWhite;
  };

  struct Batch {
    Brush brush;
    const Mask* shapedMask = nullptr;
    MeshData mesh;
  };

  std::vector<Batch> batches;

  /// What follows belongs to one graphic. `mask` is the nearest one, if any.
  void Begin(const Mat4& localToCanvas, Color tint, const Mask* mask);
  /// A convex polygon, or one that is all visible from its first corner.
  void Polygon(std::span<const Corner> corners, const Brush& brush = {});
  void Quad(Rect area, Rect uv, const Brush& brush = {}, Color color = kWhite);

private:
  void AddFan(std::span<const Corner> corners, const Brush& brush);

  Mat4 _matrix{1};
  Color _tint;
  std::vector<Vec3> _limits;  // A corner is kept where Dot(limit, (x, y, 1)) is not negative.
  const Mask* _shapedMask = nullptr;
};

}  // namespace Hometide
