// The primitives that sweep a ball along a path.

#include <algorithm>

#include "art/modelling/curve.h"
#include "art/modelling/primitive.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {
namespace {

// Must stay below 1, where `lean` would divide by zero.
constexpr float kSteepestTaper = 0.97f;

// Takes out of `hint` its part along `direction`, which must have length 1. If nearly nothing is
// left, it starts from whichever of x and y is clearly not parallel.
Vec3 Perpendicular(Vec3 direction, Vec3 hint) {
  const Vec3 rest = hint - direction * glm::dot(hint, direction);
  if (glm::length(rest) > 1e-3f) return glm::normalize(rest);
  return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.7f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
}

// A chain of balls with the space between neighbours filled in. `Distance` takes the nearest of
// the segments, while `Tessellate` lays rings round a thinned copy of the knots.
class TubePrimitive final : public Primitive {
public:
  // Needs at least one knot, which `Along` sees to.
  TubePrimitive(const std::vector<Vec4>& knots, Color color) : Primitive("tube", color) {
    float radii = 0;
    for (Vec4 knot : knots) {
      knot.w = std::max(knot.w, 1e-5f);
      radii += knot.w;
      _bounds.Include(Extent{knot, knot}.Grown(knot.w));
      // A knot on top of the last one would make a segment without a direction. It still counts
      // toward the bounds and the mean radius.
      if (_knots.empty() || glm::distance(Vec3(knot), Vec3(_knots.back())) > 1e-6f) _knots.push_back(knot);
    }
    // A lone ball gets a second knot just above it, so that there is always a segment to measure
    // and to mesh.
    if (_knots.size() == 1) _knots.push_back(_knots[0] + Vec4(0, _knots[0].w * 0.01f + 1e-5f, 0, 0));
    for (size_t i = 1; i < _knots.size(); ++i) _segments.push_back(Segment(_knots[i - 1], _knots[i]));
    _feature = radii / knots.size();
    _hash.AddList(_knots);
  }

  float Distance(Vec3 point) const override {
    float nearest = 1e9f;
    for (const Segment& segment : _segments) {
      const Vec3 offset = point - Vec3(segment.start);
      const float squared = glm::dot(offset, offset);
      // A segment whose start is further off than this can't beat `nearest`: with 2 found and a
      // reach of 3, anything beyond 5 is skipped. Inside the tube `nearest` is negative, and
      // without the clamp the square would turn a negative range positive.
      const float range = std::max(nearest + segment.reach, 0.0f);
      if (squared > range * range) continue;
      const float along = glm::dot(offset, segment.direction);
      // Rounding can push the difference just below zero, and the root would be NaN.
      const float across = std::sqrt(std::max(squared - along * along, 0.0f));
      // The nearest ball is not straight across but shifted toward the thicker end. With a taper
      // of 0.6 the lean is 0.6 / 0.8 = 0.75, so a point 4 across moves 3 along.
      const float t = std::clamp(along + across * segment.lean, 0.0f, segment.length);
      nearest = std::min(nearest,
                         glm::distance(offset, segment.direction * t) - segment.start.w - t * segment.taper);
    }
    return nearest;
  }

  Geometry Tessellate(float tolerance) const override {
    std::vector<Vec4> knots;
    for (size_t i : Thin(_knots, std::min(tolerance, _feature * 0.1f))) knots.push_back(_knots[i]);
    // Every ring has the sides that the thickest ball needs, since the grid must have equal rows.
    const int sides =
        CircleSegments(std::ranges::max(knots, {}, [](Vec4 knot) { return knot.w; }).w, tolerance);
    // A cap spans a quarter turn, so this gives it about the ring's own spacing: 16 sides, 4
    // steps.
    const int capSteps = sides / 4;
    Geometry geometry;
    // Carried from ring to ring, so that each starts from the last one's direction and the wall
    // does not twist.
    Vec3 side(0, 0, 1);
    for (size_t i = 0; i < knots.size(); ++i) {
      const size_t last = knots.size() - 1;
      const Segment in(knots[i > 0 ? i - 1 : 0], knots[i > 0 ? i : 1]);
      const Segment out = i < last ? Segment(knots[i], knots[i + 1]) : in;
      // The 1.001 keeps two equal segments that double back from cancelling out to a zero vector.
      const Vec3 forward = glm::normalize(in.direction * in.length + out.direction * (out.length * 1.001f));
      side = Perpendicular(forward, side);
      const auto addRing = [&](float latitude) {
        // The first point is repeated to close the ring, and `k % sides` gives it exactly the same
        // angle.
        for (int k = 0; k <= sides; ++k) {
          const float angle = glm::radians(360.0f * (k % sides) / sides);
          const Vec3 radial = side * std::cos(angle) + glm::cross(forward, side) * std::sin(angle);
          const Vec3 normal = radial * std::cos(latitude) + forward * std::sin(latitude);
          geometry.vertices.push_back({Vec3(knots[i]) + normal * knots[i].w, normal, _color});
        }
      };
      // The wall touches each ball a little toward the thinner end.
      const float contact = -std::asin((in.taper + out.taper) / 2);
      const float pole = glm::radians(90.0f);
      // Rings must go from the start's pole to the end's, as `StitchGrid` joins them in order. So
      // this cap counts down to the contact ring and the last one counts up from it.
      for (int k = capSteps; i == 0 && k > 0; --k) addRing(glm::mix(contact, -pole, float(k) / capSteps));
      addRing(contact);
      for (int k = 1; i == last && k <= capSteps; ++k) addRing(glm::mix(contact, pole, float(k) / capSteps));
    }
    geometry.StitchGrid(sides + 1, geometry.vertices.size() / (sides + 1));
    return geometry;
  }

private:
  struct Segment {
    // Members are initialised in the order of their declarations, and the later ones use `length`,
    // so it must stay ahead of them. The tiny addition prevents a division by zero.
    Segment(Vec4 from, Vec4 to)
        : start(from),
          length(glm::distance(Vec3(from), Vec3(to)) + 1e-12f),
          direction(Vec3(to - from) / length),
          taper((to.w - from.w) / length),
          reach(length + std::max(from.w, to.w)) {
      taper = std::clamp(taper, -kSteepestTaper, kSteepestTaper);
      lean = taper / std::sqrt(1 - taper * taper);
    }

    Vec4 start;
    float length;
    Vec3 direction;
    float taper;  // radius gained per length
    float reach;  // nothing of it is further than this from its start
    // How far along the nearest ball shifts for each unit across.
    float lean;
  };

  std::vector<Vec4> _knots;
  std::vector<Segment> _segments;
};

// No knots give an empty shape.
Shape Along(const std::vector<Vec4>& knots, Color color) {
  if (knots.empty()) return {};
  return {std::make_shared<TubePrimitive>(knots, color), Vec3(0)};
}

}  // namespace

Shape Capsule(Vec3 from, Vec3 to, float radius, Color color) { return Cone(from, to, radius, radius, color); }

Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color) {
  return Along({{from, fromRadius}, {to, toRadius}}, color);
}

Shape Tube(const std::vector<Vec3>& points, float radius, Color color) {
  std::vector<Vec4> knots;
  for (Vec3 point : points) knots.emplace_back(point, radius);
  return TaperedTube(knots, color);
}

Shape TaperedTube(const std::vector<Vec4>& knots, Color color) { return Along(SampleSpline(knots), color); }

// Samples both ends, so 20 segments make 21 knots. `segments` must be at least 1, as it divides.
Shape SweptTube(const std::function<Vec4(float)>& curve, Color color, int segments) {
  std::vector<Vec4> knots;
  for (int i = 0; i <= segments; ++i) knots.push_back(curve(float(i) / segments));
  return Along(knots, color);
}

Shape Pipe(const std::vector<Vec3>& points, float radius, Color color, float bend) {
  std::vector<Vec3> corners = points;
  // Removes neighbouring repeats only, so a closed path keeps its last point.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  // A negative bend stands for three radii, and none is tighter than the radius: at 0.04, -1 gives
  // 0.12 and 0.02 gives 0.04.
  bend = std::max(bend < 0 ? radius * 3 : bend, radius);
  std::vector<Vec4> knots;
  for (const CurveSample& sample : RoundCorners(corners, {bend, bend / 150})) {
    knots.emplace_back(sample.position, radius);
  }
  return Along(knots, color);
}

}  // namespace Hometide::Art
