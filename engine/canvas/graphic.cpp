/*
 * Gathers painted polygons into batches that `DrawCanvas` later draws in order. `Begin` sets the
 * state that applies to what is painted until the next `Begin`, and `Quad` builds four corners and
 * passes them to `Polygon`.
 */
#include "engine/canvas/graphic.h"

namespace Hometide {

void Painter::Begin(const Mat4& localToCanvas, Color tint, Rect clip) {
  _matrix = localToCanvas;
  _tint = tint;
  _clip = clip;
}

void Painter::Polygon(std::span<const Corner> corners, const Brush& brush) {
  // Only the last batch can be continued. Joining an earlier one would put this polygon beneath
  // whatever was painted in between.
  const bool continues = !batches.empty() && batches.back().clip == _clip &&
                         batches.back().brush.texture == brush.texture &&
                         batches.back().brush.material == brush.material;
  if (!continues) batches.push_back({brush, _clip});

  MeshData& mesh = batches.back().mesh;
  // Indices count within the batch's whole mesh, so they start after the vertices already there.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Corner& corner : corners) {
    mesh.vertices.push_back({.position = TransformPoint(_matrix, {corner.position, 0}),
                             .color = corner.color * _tint,
                             .occlusion = brush.edge,
                             .uv = corner.uv});
  }
  // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3. The corners
  // must therefore go around a convex shape, and fewer than three give no triangle.
  for (uint32_t i = 2; i < corners.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void Painter::Quad(Rect area, Rect uv, const Brush& brush, Color color) {
  if (area.Width() <= 0 || area.Height() <= 0) return;
  const Corner corners[] = {{area.min, uv.min, color},
                            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
                            {area.max, uv.max, color},
                            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}};
  Polygon(corners, brush);
}

}  // namespace Hometide
