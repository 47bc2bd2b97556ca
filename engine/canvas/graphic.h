#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace Hometide {

/// What a `Painter` paints with.
struct Brush {
  TextureRef texture = nullptr;
  /// Its shader goes with `canvas.vert`, and finds the texture as "_BaseMap".
  MaterialRef material = nullptr;
  /// Above 0, the texture's red is a distance field, and this is its value at the ink's edge.
  float edge = 0;
};

/// Collects the triangles of a canvas, in batches of one texture.
class Painter {
public:
  struct Corner {
    Vec2 position;  ///< In the graphic's own space.
    Vec2 uv{0};
    Color color = kWhite;
  };

  struct Batch {
    Brush brush;
    Rect clip;
    MeshData mesh;
  };

  std::vector<Batch> batches;

  /// What follows belongs to one graphic.
  void Begin(const Mat4& localToCanvas, Color tint, Rect clip);
  /// A convex polygon, or one that is all visible from its first corner.
  void Polygon(std::span<const Corner> corners, const Brush& brush = {});
  void Quad(Rect area, Rect uv, const Brush& brush = {}, Color color = kWhite);

private:
  Mat4 _matrix{1};
  Color _tint;
  Rect _clip;
};

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
  Color color = kWhite;        ///< Multiplies all that it paints.
  bool raycastTarget = false;  ///< Takes touches, and keeps them from all that lies behind.

  RectTransform& Rectangle() const { return object().Require<RectTransform>(); }

  /// Called only for frames that are drawn.
  virtual void Paint(Painter& painter) = 0;
};

/// Draws nothing, but takes touches.
class NonDrawingGraphic : public Graphic {
public:
  NonDrawingGraphic() { raycastTarget = true; }

  void Paint(Painter&) override {}
};

}  // namespace Hometide
