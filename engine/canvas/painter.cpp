/*
 * Turns the polygons of one graphic at a time into canvas-space triangles, clipped on the CPU.
 * Begin sets the matrix, the tint and a list of half-planes taken from the chain of masks. The
 * shapes that follow are cut against these in the graphic's own plane, then transformed and
 * appended to a batch, so Begin has to come before the shapes it applies to.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/mask.h"

namespace Hometide {
namespace {

// Its dot product with (x, y, 1) is -1 for any point, so this limit cuts everything away.
constexpr Vec3 kNowhere{0, 0, -1};

using Corners = std::vector<Painter::Corner>;

// Walks the edges, keeps the corners on the limit's inner side and adds one where an edge crosses
// it. An empty polygon stays empty.
Corners Cut(const Corners& polygon, Vec3 limit) {
  Corners kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Painter::Corner& from = polygon[i];
    const Painter::Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = Dot(limit, Vec3(from.position, 1));
    const float toDepth = Dot(limit, Vec3(to.position, 1));
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The signs differ here, so the divisor is not zero: depths 3 and -1 give t = 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back(
        {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace

void Painter::Begin(const Mat4& localToCanvas, Color tint, const Mask* mask) {
  _matrix = localToCanvas;
  _tint = tint;
  _limits.clear();
  _shapedMask = nullptr;
  for (; mask; mask = mask->Outer()) {
    if (!_shapedMask && mask->shape.texture) _shapedMask = mask;
    const std::optional<Mat4> canvasToMask = mask->CanvasToLocal();
    if (!canvasToMask) return _limits.push_back(kNowhere);
    const Mat4 toMask = *canvasToMask * localToCanvas;
    const Rect window = mask->Rectangle().LocalRect();
    for (const int axis : {0, 1}) {
      // Columns 0, 1 and 3 give the mask-space coordinate of (x, y, 1), as the graphic lies at z =
      // 0. Each axis yields two limits: not below min and not above max.
      const Vec3 along(toMask[0][axis], toMask[1][axis], toMask[3][axis]);
      _limits.push_back(along - Vec3(0, 0, window.min[axis]));
      _limits.push_back(Vec3(0, 0, window.max[axis]) - along);
    }
  }
}

void Painter::Polygon(std::span<const Corner> corners, const Brush& brush) {
  if (_limits.empty()) return AddFan(corners, brush);
  // Each triangle is cut alone, because Cut needs a convex outline and the whole polygon may not
  // be one.
  for (size_t i = 2; i < corners.size(); ++i) {
    Corners piece = {corners[0], corners[i - 1], corners[i]};
    for (const Vec3 limit : _limits) piece = Cut(piece, limit);
    AddFan(piece, brush);
  }
}

void Painter::Quad(Rect area, Rect uv, const Brush& brush, Color color) {
  if (area.Width() <= 0 || area.Height() <= 0) return;
  const Corner corners[] = {{area.min, uv.min, color},
                            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
                            {area.max, uv.max, color},
                            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}};
  Polygon(corners, brush);
}

void Painter::AddFan(std::span<const Corner> corners, const Brush& brush) {
  if (corners.size() < 3) return;
  // Only the last batch can be continued, or shapes would change their painting order. The brush's
  // edge may differ within a batch, because it is stored per vertex.
  const bool continues = !batches.empty() && batches.back().shapedMask == _shapedMask &&
                         batches.back().brush.texture == brush.texture &&
                         batches.back().brush.material == brush.material;
  if (!continues) batches.push_back({brush, _shapedMask});

  MeshData& mesh = batches.back().mesh;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Corner& corner : corners) {
    mesh.vertices.push_back({.position = TransformPoint(_matrix, {corner.position, 0}),
                             .color = corner.color * _tint,
                             .occlusion = brush.edge,
                             .uv = corner.uv});
  }
  for (uint32_t i = 2; i < corners.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

}  // namespace Hometide
