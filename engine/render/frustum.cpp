/*
 * Tests and cuts boxes against a list of planes, the six sides of a view projection plus what
 * `Cut` adds. A point is inside where its `Height` is not negative for any plane; `MayTouch` and
 * `Clip` both rest on that.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace Hometide {
namespace {

// Corners go round each face, neighbours differing in one index bit; `ClipPolygon` needs that
// order.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                              {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

float Height(Vec4 plane, Vec3 point) { return glm::dot(plane, Vec4(point, 1)); }

std::vector<Vec3> ClipPolygon(const std::vector<Vec3>& polygon, Vec4 plane) {
  std::vector<Vec3> kept;
  kept.reserve(polygon.size() + 1);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i];
    const Vec3 to = polygon[(i + 1) % polygon.size()];
    const float fromHeight = Height(plane, from);
    const float toHeight = Height(plane, to);
    if (fromHeight >= 0) kept.push_back(from);
    // The edge crosses the plane where the height is zero: heights 3 and -1 put the cut at 3 / 4
    // of the way.
    if ((fromHeight >= 0) != (toHeight >= 0))
      kept.push_back(glm::mix(from, to, fromHeight / (fromHeight - toHeight)));
  }
  return kept;
}

}  // namespace

BoxCorners CornersOf(const Bounds& bounds, const Mat4& matrix) {
  BoxCorners corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1, (i >> 1) & 1, i >> 2);
    corners[i] = Vec3(matrix * Vec4(glm::mix(bounds.min, bounds.max, side), 1));
  }
  return corners;
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 give two planes an axis.
    Cut(rows[3] + rows[axis]);
    Cut(rows[3] - rows[axis]);
  }
}

void Frustum::Cut(Vec4 plane) { _planes.push_back(plane); }

bool Frustum::MayTouch(const BoxCorners& box) const {
  return std::ranges::all_of(_planes, [&](Vec4 plane) {
    return std::ranges::any_of(box, [&](Vec3 corner) { return Height(plane, corner) >= 0; });
  });
}

std::vector<Vec3> Frustum::Clip(const BoxCorners& box) const {
  std::vector<Vec4> crossing;
  for (const Vec4 plane : _planes) {
    // Planes with the whole box inside are left out, as clipping by them would change nothing.
    if (std::ranges::any_of(box, [&](Vec3 corner) { return Height(plane, corner) < 0; }))
      crossing.push_back(plane);
  }
  if (crossing.empty()) return {box.begin(), box.end()};

  std::vector<Vec3> points;
  for (const auto& face : kFaces) {
    std::vector<Vec3> polygon = {box[face[0]], box[face[1]], box[face[2]], box[face[3]]};
    for (const Vec4 plane : crossing) polygon = ClipPolygon(polygon, plane);
    points.insert(points.end(), polygon.begin(), polygon.end());
  }
  return points;
}

}  // namespace Hometide
