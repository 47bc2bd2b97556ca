/*
 * Evaluates a chain of cubic Bezier segments and converts between the parameter t and distance
 * travelled. The constructor ensures at least one segment, then measures the curve in short chords
 * into `_distances`. `Point` and `Tangent` find their segment through `Locate`, while `DistanceAt`
 * and `ParameterAt` read the table in opposite directions. `Smooth` and `Straight` only derive
 * handles from neighbouring points.
 */
#include "engine/spline/bezier_path.h"

#include <algorithm>
#include <cmath>

namespace Hometide {
namespace {

// Chords cut corners, so a curve measures slightly short; more steps narrow the gap but lengthen
// the table.
constexpr size_t kStepsPerSegment = 32;

/// The points before and after a point. An open path is taken to go straight on beyond its ends.
std::pair<Vec3, Vec3> Neighbours(const std::vector<Vec3>& points, size_t i, bool closed) {
  const size_t count = points.size();
  const Vec3 before = points[(i + count - 1) % count];
  const Vec3 after = points[(i + 1) % count];
  // Mirrors the one neighbour: at 1 with 3 after it, the point before is taken to be -1.
  if (!closed && i == 0) return {2.f * points[i] - after, after};
  if (!closed && i == count - 1) return {before, 2.f * points[i] - before};
  return {before, after};
}

}  // namespace

BezierPath::BezierPath(std::vector<Knot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {
  // `Locate` reads two knots, so an empty list gets one at the origin and a lone knot is doubled.
  if (_knots.empty()) _knots.emplace_back();
  if (closed || _knots.size() == 1) _knots.push_back(_knots.front());

  const size_t steps = SegmentCount() * kStepsPerSegment;
  _distances.push_back(0);
  Vec3 previous = Point(0);
  for (size_t step = 1; step <= steps; ++step) {
    const Vec3 point = Point(static_cast<float>(step) / static_cast<float>(steps));
    _distances.push_back(_distances.back() + glm::distance(previous, point));
    previous = point;
  }
}

BezierPath BezierPath::Smooth(const std::vector<Vec3>& points, bool closed) {
  std::vector<Knot> knots;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [before, after] = Neighbours(points, i, closed);
    // The Catmull-Rom tangent is half of `after - before`, and a Bezier handle is a third of the
    // tangent. Points at 0, 3 and 6 give the middle one a handle of 1.
    const Vec3 handle = (after - before) / 6.f;
    knots.push_back({points[i], -handle, handle});
  }
  return BezierPath(std::move(knots), closed);
}

BezierPath BezierPath::Straight(const std::vector<Vec3>& points, bool closed) {
  std::vector<Knot> knots;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [before, after] = Neighbours(points, i, closed);
    // Handles of a third space the control points evenly, so t runs at constant speed along each
    // line.
    knots.push_back({points[i], (before - points[i]) / 3.f, (after - points[i]) / 3.f});
  }
  return BezierPath(std::move(knots), closed);
}

Vec3 BezierPath::Point(float t) const {
  const auto [a, b, c, d, u] = Locate(t);
  const float v = 1 - u;
  return v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d;
}

Vec3 BezierPath::Tangent(float t) const {
  const auto [a, b, c, d, u] = Locate(t);
  const float v = 1 - u;
  return 3 * v * v * (b - a) + 6 * v * u * (c - b) + 3 * u * u * (d - c);
}

float BezierPath::DistanceAt(float t) const {
  const float steps = Confine(t) * static_cast<float>(_distances.size() - 1);
  // At t = 1 `steps` is the last index; the limit keeps `step + 1` in range and the fraction
  // becomes 1.
  const size_t step = std::min(static_cast<size_t>(steps), _distances.size() - 2);
  return std::lerp(_distances[step], _distances[step + 1], steps - static_cast<float>(step));
}

float BezierPath::ParameterAt(float distance, EndOfPath end) const {
  const float length = Length();
  if (length <= 0) return 0;
  if (end == EndOfPath::Loop) distance = Repeat(distance, length);
  if (end == EndOfPath::Reverse) distance = PingPong(distance, length);
  if (distance <= 0) return 0;
  // Negated so that NaN also ends here and never reaches the search.
  if (!(distance < length)) return 1;

  // The entry after `step` is strictly greater than `distance`, so the division below is never by
  // zero, even where points coincide. With 0, 2, 2, 5 and a distance of 2, `step` is 2.
  const size_t step = std::ranges::upper_bound(_distances, distance) - _distances.begin() - 1;
  const float within = (distance - _distances[step]) / (_distances[step + 1] - _distances[step]);
  return (static_cast<float>(step) + within) / static_cast<float>(_distances.size() - 1);
}

Vec3 BezierPath::PointAtDistance(float distance, EndOfPath end) const {
  return Point(ParameterAt(distance, end));
}

float BezierPath::Confine(float t) const {
  // Wrapping would turn 1 into 0, and `DistanceAt(1)` on a closed path would lose the whole
  // length.
  return _closed && t != 1 ? Repeat(t, 1) : std::clamp(t, 0.f, 1.f);
}

BezierPath::Place BezierPath::Locate(float t) const {
  const float segments = Confine(t) * static_cast<float>(SegmentCount());
  // With two segments, t = 0.75 gives 1.5: segment 1, halfway. t = 1 gives 2, which is held to the
  // end of segment 1.
  const size_t segment = std::min(static_cast<size_t>(segments), SegmentCount() - 1);
  const Knot& from = _knots[segment];
  const Knot& to = _knots[segment + 1];
  return {from.position, from.position + from.outHandle, to.position + to.inHandle, to.position,
          segments - static_cast<float>(segment)};
}

}  // namespace Hometide
