#pragma once

#include "engine/scene/object.h"
#include "engine/spline/bezier_path.h"

namespace Hometide {

/// A path that moves and turns with its object, which may be scaled only uniformly. The path is given in the
/// object's space; all answers are in the world's.
///
///     Spline& track = object.Add<Spline>(BezierPath::Smooth({{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
class Spline : public Component {
public:
  explicit Spline(BezierPath path = {}) : path(std::move(path)) {}

  BezierPath path;

  Vec3 Point(float t) const { return object().TransformPoint(path.Point(t)); }

  /// Not normalised: see `BezierPath::Tangent`.
  Vec3 Tangent(float t) const { return TransformVector(object().LocalToWorld(), path.Tangent(t)); }

  float Length() const { return path.Length() * Scale(); }

  Vec3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  /// The place that lies `distance` further along than `t`, or back if that is negative. It stops at the ends
  /// of an open path and goes round a closed one.
  float MoveAlong(float t, float distance) const;

private:
  float Scale() const { return std::abs(object().WorldScale().x); }
};

}  // namespace Hometide
