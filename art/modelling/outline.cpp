/*
 * Builds closed polygons from headings and arcs, and measures, rounds and triangulates them. The
 * generators here run clockwise, because headings grow clockwise from the top, while Triangulate
 * needs counter-clockwise input; the sign of SignedArea tells the two apart. The last point joins
 * the first implicitly, so Distinct also drops a repeated closing point.
 */
#include "art/modelling/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "art/modelling/curve.h"

namespace Hometide::Art {
namespace {

/// Clockwise from straight up.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// Appends steps + 1 points, both ends included, so steps must be at least 1. Angles are headings
// in degrees.
void AppendArc(Outline& outline, Vec2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    outline.push_back(center + radius * Heading(glm::mix(from, to, float(i) / steps)));
  }
}

// Positive when b points counter-clockwise of a; the inside, area and ear tests all rest on this
// sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Outline CircleOutline(float radius) { return PolygonOutline(36, radius); }

Outline EllipseOutline(Vec2 radii) {
  Outline outline = CircleOutline(1);
  for (Vec2& point : outline) point *= radii;
  return outline;
}

Outline RoundedRectOutline(Vec2 size, float round) {
  // Staying just under half the shorter side keeps the arc centres apart: a 2 by 1 rectangle
  // allows at most 0.499.
  round = std::min(round, std::min(size.x, size.y) * 0.499f);
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    // The sign of the diagonal heading picks the quadrant: corner 0 looks along 45 degrees, giving
    // (1, 1), the top right. With a round of 0 each arc collapses to one spot, which Distinct then
    // reduces to a single point.
    const Vec2 center = glm::sign(Heading(corner * 90 + 45)) * (size / 2.0f - round);
    AppendArc(outline, center, round, corner * 90, corner * 90 + 90, 6);
  }
  return Distinct(outline);
}

Outline PolygonOutline(int corners, float radius) {
  Outline outline;
  for (int i = 0; i < corners; ++i) outline.push_back(radius * Heading(360.0f * i / corners));
  return outline;
}

Outline StarOutline(float radius, int points, float innerRatio) {
  Outline outline = PolygonOutline(points * 2, radius);
  // Odd corners are drawn inwards: 5 points make 10 corners, 36 degrees apart, alternating between
  // tip and notch.
  for (size_t i = 1; i < outline.size(); i += 2) outline[i] *= innerRatio;
  return outline;
}

Outline HeartOutline(float width) {
  Outline outline{{0, -0.46f}, {-0.2f, -0.3f}};
  // The lobes reach 0.23 + 0.27 = 0.5 to either side, so the heart is about 1 wide before it is
  // scaled.
  AppendArc(outline, {-0.23f, 0.17f}, 0.27f, -130, 38, 10);
  outline.push_back({0, 0.31f});
  AppendArc(outline, {0.23f, 0.17f}, 0.27f, -38, 130, 10);
  outline.push_back({0.2f, -0.3f});
  for (Vec2& point : outline) point *= width;
  return outline;
}

Outline FlowerOutline(float radius, int petals) {
  const float step = 360.0f / petals;
  const float sine = std::sin(glm::radians(step / 2));
  // Neighbouring petal centres lie 2 * ring * sine apart. This ring makes the petal radius, radius
  // - ring, 1.1 times half that gap, so petals overlap slightly. Five petals give a ring of about
  // 0.61 of the radius.
  const float ring = radius / (1 + sine * 1.1f);
  Outline outline;
  for (int i = 0; i < petals; ++i) {
    const float heading = i * step;
    AppendArc(outline, ring * Heading(heading), radius - ring, heading - 80, heading + 80, 7);
    outline.push_back(ring * 1.04f * Heading(heading + step / 2));
  }
  return outline;
}

Outline Distinct(const Outline& outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6f; };
  Outline distinct = outline;
  distinct.erase(std::unique(distinct.begin(), distinct.end(), same), distinct.end());
  if (distinct.size() > 1 && same(distinct.front(), distinct.back())) distinct.pop_back();
  return distinct;
}

Outline Rounded(const Outline& outline, float round) {
  if (round <= 0) return outline;
  std::vector<Vec3> corners;
  // Repeated points go first, so that no corner is handed on with an edge of zero length.
  for (Vec2 point : Distinct(outline)) corners.emplace_back(point, 0);
  Outline rounded;
  for (const CurveSample& sample : RoundCorners(corners, {round, round / 80, true})) {
    rounded.emplace_back(sample.position);
  }
  return Distinct(rounded);
}

float OutlineDistance(const Outline& outline, Vec2 point) {
  float nearest = 1e18f;
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 edge = outline[j] - outline[i];
    const Vec2 offset = point - outline[i];
    // The tiny addend avoids dividing zero by zero when two neighbouring points coincide.
    const float along = std::clamp(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-20f), 0.0f, 1.0f);
    const Vec2 gap = offset - edge * along;
    nearest = std::min(nearest, glm::dot(gap, gap));
    // Counts edges crossed by a ray towards +x; an odd count means inside, whichever way the
    // outline winds. Treating only one end as inclusive makes a corner level with the point count
    // once, not twice.
    const bool straddles = (outline[i].y > point.y) != (outline[j].y > point.y);
    if (straddles && (Cross(edge, offset) > 0) == (edge.y > 0)) inside = !inside;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float SignedArea(const Outline& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Step 0 is the corner before i, 1 is i itself and 2 the one after, wrapping at the ends.
  const auto around = [&](size_t i, size_t step) { return left[(i + left.size() + step - 1) % left.size()]; };
  // An ear turns left or runs straight, and holds no other remaining point, not even on its edge.
  // Points at the same position as a corner are ignored, or duplicates would block every ear
  // beside them.
  const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };

  std::vector<uint32_t> triangles;
  while (left.size() >= 3) {
    // The shortest cut first, which avoids slivers. An outline that crosses itself may have no ear at all;
    // it then loses its first corner, so that the loop ends.
    size_t best = 0;
    float shortest = 1e18f;
    for (size_t i = 0; i < left.size(); ++i) {
      const Vec2 before = outline[around(i, 0)];
      const Vec2 after = outline[around(i, 2)];
      const float length = glm::distance(before, after);
      if (length < shortest && isEar(before, outline[left[i]], after)) {
        shortest = length;
        best = i;
      }
    }
    // Each round emits one triangle and removes one corner, so n points give n - 2 triangles, in
    // the outline's own winding.
    triangles.insert(triangles.end(), {around(best, 0), left[best], around(best, 2)});
    left.erase(left.begin() + best);
  }
  return triangles;
}

}  // namespace Hometide::Art
