/*
 * Rebuilds a mesh with texture coordinates measured in the shape's own frame, so that a print
 * follows the shape as it turns. Each triangle corner picks a variant, a side or a lap, and
 * vertices are copied once per variant in use. The input mesh is read until the end and only then
 * replaced.
 */
#include "art/modelling/print.h"

#include <array>
#include <map>

namespace Hometide::Art {
namespace {

/// The directions that a picture's right and top take on a shape.
struct Plane {
  Vec3 right, up;
};

// Ordered as SideFacing numbers them: -x, +x, -y, +y, -z, +z.
constexpr std::array<Plane, 6> kSides{
    {{kBack, kUp}, {kForward, kUp}, {kRight, kBack}, {kRight, kForward}, {kRight, kUp}, {kLeft, kUp}}};
constexpr int kTopSide = 3;
constexpr int kFrontSide = 4;

int SideFacing(Vec3 normal) {
  const Vec3 strength = glm::abs(normal);
  // Ties go to y, then z. A normal of (0, 0, -1) gives axis 2 and so side 4, the front.
  const int axis = strength.y >= std::max(strength.x, strength.z) ? 1 : strength.z >= strength.x ? 2 : 0;
  return axis * 2 + (normal[axis] > 0);
}

/// 0 and 1 at the back, a half at the front.
float TurnOf(Vec3 point) { return 0.5f + std::atan2(point.x, -point.z) / (2 * kPi); }

}  // namespace

void MapPrint(MeshData& mesh, const Shape& shape, const Print& print) {
  const Mat4 toLocal = glm::inverse(shape.Matrix());
  const Extent bounds = shape.Transformed(toLocal).Bounds();
  const Vec3 size = bounds.Size();
  const Vec2 tile = print.artwork.SizeAtWidth(print.tile);
  const auto local = [&](uint32_t vertex) {
    return TransformPoint(toLocal, mesh.vertices[vertex].position) - bounds.Center();
  };
  const auto planar = [&](Vec3 point, const Plane& plane) {
    const auto measure = [&](Vec3 v) { return Vec2(Dot(v, plane.right), Dot(v, plane.up)); };
    // Some planes point along negative axes, hence the absolute size. The added half puts the
    // picture's middle at the shape's centre.
    return measure(point) / (print.tile > 0 ? tile : glm::abs(measure(size))) + 0.5f;
  };
  const auto around = [&](Vec3 point, int laps) {
    // A whole number of repeats makes the pattern meet itself at the back: a width of 1 and a tile
    // 0.5 wide give 6.28, so 6.
    const float repeats = print.tile > 0 ? std::max(1.0f, std::round(kPi * size.x / tile.x)) : 1;
    return Vec2((TurnOf(point) + laps) * repeats, point.y / (print.tile > 0 ? tile.y : size.y) + 0.5f);
  };

  // A vertex on a seam is doubled, once for each side or lap that uses it.
  MeshData mapped;
  std::map<std::pair<uint32_t, int>, uint32_t> copies;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = local(mesh.indices[i]), b = local(mesh.indices[i + 1]), c = local(mesh.indices[i + 2]);
    for (size_t corner = i; corner < i + 3; ++corner) {
      const uint32_t vertex = mesh.indices[corner];
      const Vec3 point = local(vertex);
      int variant = print.mapping == Mapping::Top ? kTopSide : kFrontSide;
      if (print.mapping == Mapping::Sides)
        variant = SideFacing(Cross(b - a, c - a) * glm::determinant(toLocal));
      // Keeps a triangle from spanning the whole picture backwards across the seam: with its
      // middle at 0.98, a corner at 0.01 gets lap 1 and becomes 1.01.
      if (print.mapping == Mapping::Around) variant = int(std::round(TurnOf(a + b + c) - TurnOf(point)));
      const auto [copy, unmade] = copies.try_emplace({vertex, variant}, mapped.vertices.size());
      if (unmade) {
        mapped.vertices.push_back(mesh.vertices[vertex]);
        mapped.vertices.back().uv =
            print.mapping == Mapping::Around ? around(point, variant) : planar(point, kSides[variant]);
      }
      mapped.indices.push_back(copy->second);
    }
  }
  mesh = std::move(mapped);
}

}  // namespace Hometide::Art
