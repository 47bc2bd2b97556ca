#pragma once

#include <ranges>
#include <vector>

#include "engine/core/math.h"

namespace Hometide::Tressora::MathUtility {

constexpr float Square(float value) { return value * value; }

/// Runs from `p1` at 0 to `p2` at 1.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// A Catmull-Rom spline through points, sampled `intermediate` times in each span and once at its end.
class SmoothPath {
public:
  /// `smoothCurvature` keeps a long span from making a short neighbour overshoot. Throws
  /// `std::invalid_argument` for fewer than two points or no samples.
  SmoothPath(std::vector<Vec3> points, int intermediate, bool smoothCurvature);

  int SampleCount() const { return SpanCount() * _intermediate + 1; }

  Vec3 operator()(int sample) const;

private:
  int SpanCount() const { return static_cast<int>(_points.size()) - 3; }

  std::vector<Vec3> _points;  // with one more beyond each end
  int _intermediate;
  bool _smoothCurvature;
};

/// The samples of a `SmoothPath`, as a range that works each out when it is reached.
inline auto GetSmoothPath(std::vector<Vec3> points, int intermediate, bool smoothCurvature) {
  const SmoothPath path(std::move(points), intermediate, smoothCurvature);
  return std::views::iota(0, path.SampleCount()) | std::views::transform(path);
}

}  // namespace Hometide::Tressora::MathUtility
