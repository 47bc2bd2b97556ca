#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide {

/// What a distance beyond either end of a path means.
enum class EndOfPath { Loop, Reverse, Stop };

/// A chain of cubic Bezier segments, measured so that it can be travelled at constant speed. A place on it
/// is given as a distance, or as a parameter `t` from 0 to 1 of which every segment has an equal share. On a
/// closed path `t` wraps round; on an open one it is clamped.
class BezierPath {
public:
  /// A point that the path passes through. The handles are offsets from it.
  struct Knot {
    Vec3 position{0};
    Vec3 inHandle{0};
    Vec3 outHandle{0};
  };

  /// A single point at the origin.
  BezierPath() : BezierPath({}, false) {}

  BezierPath(std::vector<Knot> knots, bool closed);

  /// The Catmull-Rom curve through the points.
  static BezierPath Smooth(const std::vector<Vec3>& points, bool closed = false);
  /// Straight lines between the points.
  static BezierPath Straight(const std::vector<Vec3>& points, bool closed = false);

  Vec3 Point(float t) const;
  /// The derivative within the segment: about as long as the segment, and not normalised.
  Vec3 Tangent(float t) const;

  float Length() const { return _distances.back(); }

  bool IsClosed() const { return _closed; }

  float DistanceAt(float t) const;
  float ParameterAt(float distance, EndOfPath end = EndOfPath::Stop) const;
  Vec3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;

private:
  /// One segment's control points and the place on it.
  struct Place {
    Vec3 a, b, c, d;
    float t;
  };

  size_t SegmentCount() const { return _knots.size() - 1; }

  float Confine(float t) const;
  Place Locate(float t) const;

  std::vector<Knot> _knots;       // at least two; a closed path repeats its first
  std::vector<float> _distances;  // from the start, at even steps of t
  bool _closed;
};

}  // namespace Hometide
