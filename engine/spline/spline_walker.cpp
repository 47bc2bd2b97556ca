/*
 * Each frame moves `normalizedT` along the spline by speed times elapsed seconds, then places the
 * object there and, if asked, turns it.
 */
#include "engine/spline/spline_walker.h"

#include "engine/core/time.h"

namespace Hometide {

void SplineWalker::Advance(float seconds) {
  if (!spline) return;
  // At speed 0 the last direction stays, so a halted walker does not turn round.
  if (speed != 0) movingForward = speed > 0;
  normalizedT = spline->MoveAlong(normalizedT, speed * seconds);
  object().SetPosition(spline->Point(normalizedT));
  if (!lookAhead) return;
  const Vec3 tangent = spline->Tangent(normalizedT);
  object().SetRotation(LookRotation(movingForward ? tangent : -tangent));
}

void SplineWalker::OnFrame() { Advance(Time::Delta()); }

}  // namespace Hometide
