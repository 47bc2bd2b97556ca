/*
 * Runs a cubic Hermite curve through the points, with slopes taken from each point's neighbours.
 * The constructor hands the normal on from point to point, and SectionAt blends the stored normals
 * and squares them to the tangent again. At least two points are needed, since Locate looks for a
 * segment.
 */
#include "engine/rope/rope_path.h"

namespace Hometide {
namespace {

Vec3 Perpendicular(Vec3 wish, Vec3 tangent) {
  // A wish that lies along the tangent leaves nothing after the projection, so up is tried next,
  // and right is the last resort.
  for (const Vec3 candidate : {wish, kUp}) {
    const Vec3 normal = Normalized(candidate - tangent * Dot(candidate, tangent));
    if (normal != kZero) return normal;
  }
  return kRight;
}

}  // namespace

RopePath::RopePath(std::vector<Vec3> points, Vec3 firstNormal) : _points(std::move(points)) {
  for (size_t i = 0; i < _points.size(); ++i) {
    const size_t before = i > 0 ? i - 1 : i;
    const size_t after = std::min(i + 1, _points.size() - 1);
    _slopes.push_back((_points[after] - _points[before]) / static_cast<float>(after - before));
    _normals.push_back(Perpendicular(i > 0 ? _normals.back() : firstNormal, Normalized(_slopes.back())));
  }
}

RopePath::Place RopePath::Locate(float mu) const {
  const float scaled = Clamp01(mu) * static_cast<float>(_points.size() - 1);
  // With 5 points, mu = 1 scales to 4 but stays in segment 3 with t = 1, so reading point i + 1
  // remains in range.
  const size_t segment = std::min(static_cast<size_t>(scaled), _points.size() - 2);
  return {segment, scaled - static_cast<float>(segment)};
}

Vec3 RopePath::PointAt(float mu) const {
  const auto [i, t] = Locate(mu);
  const float s = 1 - t;
  return _points[i] * (s * s * (1 + 2 * t)) + _points[i + 1] * (t * t * (1 + 2 * s)) +
         (_slopes[i] * s - _slopes[i + 1] * t) * (s * t);
}

RopeSection RopePath::SectionAt(float mu) const {
  const auto [i, t] = Locate(mu);
  const Vec3 tangent = Normalized(Lerp(_slopes[i], _slopes[i + 1], t));
  return {PointAt(mu), tangent, Perpendicular(Lerp(_normals[i], _normals[i + 1], t), tangent)};
}

}  // namespace Hometide
