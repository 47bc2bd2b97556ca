/*
 * Evaluates a Catmull-Rom curve through a list of points. The constructor adds one point beyond
 * each end, so that every span has the two neighbours the formula needs, and the call operator
 * maps a sample number to a span and a position in it.
 */
#include "hair/utility/math_utility.h"

#include <stdexcept>

namespace Hometide::Tressora::MathUtility {

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const Vec3 linear = p2 - p0;
  const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec3 cubic = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
  return p1 + 0.5f * t * (linear + t * (square + t * cubic));
}

SmoothPath::SmoothPath(std::vector<Vec3> points, int intermediate, bool smoothCurvature)
    : _points(std::move(points)), _intermediate(intermediate), _smoothCurvature(smoothCurvature) {
  // Must come before the padding, which reads two points.
  if (_points.size() < 2 || intermediate < 1) {
    throw std::invalid_argument("A smooth path needs two points, and a sample in each span.");
  }
  // Mirrors the second point through the first, so the curve sets out straight toward it.
  _points.insert(_points.begin(), 2.0f * _points[0] - _points[1]);
  _points.push_back(2.0f * _points.back() - _points[_points.size() - 2]);
}

Vec3 SmoothPath::operator()(int sample) const {
  // The last sample would begin a span that does not exist. With 3 points and 4 samples per span,
  // sample 8 stays in span 1 at t = 1.
  const int span = std::min(sample / _intermediate, SpanCount() - 1);
  const Vec3 from = _points[span + 1];
  const Vec3 to = _points[span + 2];
  Vec3 before = _points[span];
  Vec3 after = _points[span + 3];
  if (_smoothCurvature) {
    // Keeps the neighbour's direction but gives it this span's length.
    before = from + Normalized(before - from) * Distance(from, to);
    after = to + Normalized(after - to) * Distance(from, to);
  }
  const float t = static_cast<float>(sample - span * _intermediate) / _intermediate;
  return GetCatmullRomPosition(t, before, from, to, after);
}

}  // namespace Hometide::Tressora::MathUtility
