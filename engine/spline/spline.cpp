/*
 * Divides world distances by the object's scale, so that the path can measure them in its own
 * units.
 */
#include "engine/spline/spline.h"

namespace Hometide {

Vec3 Spline::PointAtDistance(float distance, EndOfPath end) const {
  return Point(path.ParameterAt(distance / Scale(), end));
}

float Spline::MoveAlong(float t, float distance) const {
  // A trip through the distance table could shift `t` slightly, even when standing still.
  if (distance == 0) return t;
  return path.ParameterAt(path.DistanceAt(t) + distance / Scale(),
                          path.IsClosed() ? EndOfPath::Loop : EndOfPath::Stop);
}

}  // namespace Hometide
