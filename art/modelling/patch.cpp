/*
 * Lays a grid of coloured points onto a field by tracing a ray for each one, then joins the grid
 * into quads. Every grid point yields a vertex, hit or miss, so equal column and row counts give
 * matching vertices and indices. Both counts must be at least 1.
 */
#include "art/modelling/patch.h"

namespace Hometide::Art {

MeshData ProjectPatch(const Field& field, int columns, int rows,
                      const std::function<PatchPoint(float u, float v)>& pointAt,
                      const Projector& projector) {
  const float size = field.Bounds().Diagonal();
  const Extent framed = field.Bounds().Transformed(glm::inverse(projector.frame));
  // By default rays start in front of the shape's box by a hundredth of its diagonal.
  const float start = projector.start.value_or(framed.min.z - size * 0.01f);
  const Vec3 direction = Normalized(Vec3(projector.frame[2]));

  MeshData patch;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv(float(column) / columns, float(row) / rows);
      const PatchPoint point = pointAt(uv.x, uv.y);
      const auto inFrame = [&](float z) { return TransformPoint(projector.frame, {point.position, z}); };
      const std::optional<Vec3> hit = field.Trace(inFrame(start), direction);
      // A miss still needs a sensible place, since its triangles join visible neighbours; its
      // alpha becomes 0 below.
      const Vec3 position = hit ? *hit : field.Snap(inFrame(projector.start ? 0 : framed.Center().z), size);
      const Vec3 normal = field.Normal(position, size * 0.003f);
      patch.vertices.push_back(
          {position + normal * projector.lift, normal, hit ? point.color : point.color.WithAlpha(0), 1, uv});
    }
  }
  // Triangles without area stay, for a blend shape may open them.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Rows hold columns + 1 vertices: with 4 columns, row 1 and column 2 give corner 7 and the
      // quad 7, 12, 13, 8.
      const uint32_t corner = row * (columns + 1) + column;
      patch.AddQuad(corner, corner + columns + 1, corner + columns + 2, corner + 1);
    }
  }
  return patch;
}

}  // namespace Hometide::Art
