/*
 * Builds boxes with rounded edges. The constructor settles the half-sizes and the radius, and both
 * the distance query and the mesh use them, so the two describe the same solid. The primitive is
 * centred on the origin; the shape around it carries the position.
 */
#include <algorithm>

#include "art/modelling/curve.h"
#include "art/modelling/primitive.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {
namespace {

class BoxPrimitive final : public Primitive {
public:
  BoxPrimitive(Vec3 size, float round, Color color) : Primitive("box", color), _half(glm::abs(size) / 2.0f) {
    _feature = std::min({_half.x, _half.y, _half.z});
    const float longest = std::max({_half.x, _half.y, _half.z});
    // A negative radius asks for an automatic one: a 4 by 0.2 by 2 board gets min(0.07, 0.32) =
    // 0.07. The cap keeps the inner box, _half - _round, from turning inside out.
    _round = std::min(round < 0 ? std::min(_feature * 0.7f, longest * 0.16f) : round, _feature);
    _bounds = {-_half, _half};
    _hash.Add(_half, _round);
  }

  float Distance(Vec3 point) const override {
    const Vec3 q = glm::abs(point) - _half + _round;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - _round;
  }

  // A sphere cut into octants, which are pulled apart to the corners.
  Geometry Tessellate(float tolerance) const override {
    const int steps = BevelSteps(_round, tolerance);
    const int perQuarter = steps + 1;
    // Neighbouring quarters meet at the same yaw but in different octants, so the strip between
    // their columns is a flat side. The extra column repeats the first and closes the ring.
    const int columns = 4 * perQuarter + 1;
    const int rows = 2 * perQuarter;
    Geometry geometry;
    for (int row = 0; row < rows; ++row) {
      const int half = row / perQuarter;
      const float pitch = glm::radians(90 * (half - 1 + float(row % perQuarter) / steps));
      const float level = row == 0 || row == rows - 1 ? 0 : std::cos(pitch);
      for (int column = 0; column < columns; ++column) {
        const int quarter = column / perQuarter % 4;
        const float yaw = glm::radians(90 * (quarter + float(column % perQuarter) / steps));
        const Vec3 normal(std::sin(yaw) * level, std::sin(pitch), std::cos(yaw) * level);
        const Vec3 octant(quarter < 2 ? 1 : -1, row < perQuarter ? -1 : 1, quarter % 3 == 0 ? 1 : -1);
        geometry.vertices.push_back({octant * (_half - _round) + normal * _round, normal, _color});
      }
    }
    geometry.StitchGrid(columns, rows);
    // A pole row collapses to four distinct corners, one per quarter, and two triangles fill the
    // face between them.
    for (int pole : {0, (rows - 1) * columns}) {
      geometry.AddFacing(pole, pole + perQuarter, pole + 2 * perQuarter);
      geometry.AddFacing(pole, pole + 2 * perQuarter, pole + 3 * perQuarter);
    }
    return geometry;
  }

private:
  Vec3 _half;
  float _round;
};

}  // namespace

Shape Box(Vec3 center, Vec3 size, Color color, float round) {
  return {std::make_shared<BoxPrimitive>(size, round, color), center};
}

}  // namespace Hometide::Art
