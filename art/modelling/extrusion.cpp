/*
 * Pushes a flat outline into a solid with bevelled rims and rounded corners. The constructor
 * orients the outline and settles the radii, which the distance query and the mesh then share. To
 * build the mesh, Rim samples the rounded outline and Insets says how far each corner may retreat.
 * Rows of that rim are stitched into the bevels and the wall, and one triangulation closes both
 * faces.
 */
#include <algorithm>

#include "art/modelling/curve.h"
#include "art/modelling/primitive.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {
namespace {

class ExtrusionPrimitive final : public Primitive {
public:
  ExtrusionPrimitive(Outline outline, float depth, float round, Color color)
      : Primitive("extrusion", color), _halfDepth(depth / 2) {
    // Counter-clockwise order is relied on later: the wall normals point to the right of the
    // tangent and the mitres to the left.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    float perimeter = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
      _corners.emplace_back(outline[i], 0);
      _bounds.Include({{outline[i], -_halfDepth}, {outline[i], _halfDepth}});
      perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
    }
    // Area over perimeter estimates half the width of a long strip: 10 by 1 gives 10 / 22 = 0.45.
    // Compact outlines come out lower, a 2 by 2 square at 0.5.
    const float halfWidth = SignedArea(outline) / perimeter;
    _feature = std::min(_halfDepth, halfWidth);
    _round = round < 0 ? std::min(_halfDepth * 0.7f, halfWidth * 0.35f) : round;
    // Only the bevel is capped by the thickness. The corners of the outline are rounded from the
    // uncapped radius, so a thin plate can still have generous corners.
    _bevel = std::min(_round, _feature);
    _section = Rounded(outline, _round * kCornerRounding);
    _hash.AddList(_corners).Add(_halfDepth, _round);
  }

  float Distance(Vec3 point) const override {
    return BevelledDistance(OutlineDistance(_section, point), std::abs(point.z) - _halfDepth, _bevel);
  }

  Geometry Tessellate(float tolerance) const override {
    const std::vector<CurveSample> rim = Rim(tolerance);
    const std::vector<Vec3> insets = Insets();
    const int steps = BevelSteps(_bevel, tolerance);
    const size_t columns = rim.size() + 1;
    const size_t rows = 2 * (steps + 1);

    Geometry geometry;
    for (size_t row = 0; row < rows; ++row) {
      const bool back = row >= rows / 2;
      // Two steps give -90, -45, 0, 0, 45 and 90 degrees. The repeated zero is the straight wall
      // between the bevels, and the outer rows lie flat in the faces.
      const float angle = glm::radians(90.0f * (int(row) - back - steps) / steps);
      const float z = (back ? 1 : -1) * (_halfDepth - _bevel) + _bevel * std::sin(angle);
      for (size_t column = 0; column < columns; ++column) {
        const CurveSample& sample = rim[column % rim.size()];
        // A sample on a rounded corner blends the insets of three corners by the same weights as
        // its position, so the rim shrinks smoothly.
        const Vec3 inset = insets[Before(sample.corner)] * sample.weights[0] +
                           insets[sample.corner] * sample.weights[1] +
                           insets[After(sample.corner)] * sample.weights[2];
        const Vec2 outward = Vec2(sample.tangent.y, -sample.tangent.x) * std::cos(angle);
        geometry.vertices.push_back(
            {{Vec2(sample.position + inset * (1 - std::cos(angle))), z}, {outward, std::sin(angle)}, _color});
      }
    }
    geometry.StitchGrid(columns, rows);

    Outline face;
    // The first row holds the front face. The last row has the same outline at the other depth, so
    // the fill's indices serve both once offset by the row's first vertex.
    for (size_t i = 0; i < rim.size(); ++i) face.emplace_back(geometry.vertices[i].position);
    const std::vector<uint32_t> fill = Triangulate(face);
    for (size_t first : {size_t(0), (rows - 1) * columns}) {
      for (size_t i = 0; i < fill.size(); i += 3) {
        geometry.AddFacing(first + fill[i], first + fill[i + 1], first + fill[i + 2]);
      }
    }
    return geometry;
  }

private:
  static constexpr float kCornerRounding = 1.4f;  // times the bevel
  static constexpr float kCrowding = 18;          // tolerances
  static constexpr float kMostCrowding = 0.09f;   // share of the diagonal

  size_t Before(size_t corner) const { return (corner + _corners.size() - 1) % _corners.size(); }

  size_t After(size_t corner) const { return (corner + 1) % _corners.size(); }

  std::vector<CurveSample> Rim(float tolerance) const {
    const std::vector<CurveSample> samples =
        RoundCorners(_corners, {_round * kCornerRounding, tolerance, true});
    // The share of the diagonal keeps a coarse tolerance from eating up a small shape.
    const float crowding = std::min(tolerance * kCrowding, _bounds.Diagonal() * kMostCrowding);
    std::vector<CurveSample> rim;
    for (size_t i = 0; i < samples.size(); ++i) {
      // Of samples that crowd together, one can go unless the edge turns sharply between them.
      const CurveSample& next = samples[(i + 1) % samples.size()];
      const bool crowded = !rim.empty() && glm::distance(rim.back().position, next.position) < crowding;
      // Below 0.6 the tangents differ by more than about 53 degrees, and dropping the sample would
      // cut off a visible corner.
      if (!crowded || Dot(rim.back().tangent, next.tangent) < 0.6f) rim.push_back(samples[i]);
    }
    return rim;
  }

  /// How each corner moves from the rim to the face: along its mitre, but never so far that an edge turns
  /// inside out.
  std::vector<Vec3> Insets() const {
    const auto direction = [&](size_t i) { return glm::normalize(_corners[After(i)] - _corners[i]); };
    std::vector<Vec3> mitres;
    for (size_t i = 0; i < _corners.size(); ++i) {
      const Vec3 sum = direction(Before(i)) + direction(i);
      // Scaled so that both edges move inwards by one unit: directions (1, 0) and (0, 1) give (-1,
      // 1). The floor limits the length of the mitre at very sharp corners.
      mitres.push_back(Vec3(-sum.y, sum.x, 0) / std::max(glm::dot(sum, sum) / 2, 0.15f));
    }
    // The inset at which the edge after corner i would have lost nine tenths of its length. A
    // square's edge of length 2 shrinks by 2 per unit, so its room is 0.9. Edges that grow have
    // practically unlimited room.
    const auto room = [&](size_t i) {
      const float shrinking = glm::dot(mitres[i] - mitres[After(i)], direction(i));
      return 0.9f * glm::distance(_corners[i], _corners[After(i)]) / std::max(shrinking, 1e-6f);
    };
    std::vector<Vec3> insets;
    for (size_t i = 0; i < _corners.size(); ++i) {
      insets.push_back(mitres[i] * std::min({_bevel, room(i), room(Before(i))}));
    }
    return insets;
  }

  std::vector<Vec3> _corners;  // counter-clockwise
  Outline _section;
  float _halfDepth;
  float _round;
  float _bevel;
};

}  // namespace

Shape Extrude(Vec3 center, const Outline& outline, float depth, Color color, float round) {
  const Outline distinct = Distinct(outline);
  // Fewer than three distinct points enclose no area, so the result is an empty shape.
  if (distinct.size() < 3) return {};
  return {std::make_shared<ExtrusionPrimitive>(distinct, depth, round, color), center};
}

}  // namespace Hometide::Art
