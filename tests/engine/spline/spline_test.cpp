/*
 * Checks that splines and walkers go by distance in the world, not by the curve's own parameter. A
 * Spline turns a distance into a point through its object's transform, and a SplineWalker carries
 * its own object along the spline, frame by frame.
 */
#include "engine/spline/spline_walker.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, DistancesFollowTheEndRuleAndTheObject) {
  Object& track = NewObject("Track", {0, 1, 0}, {0, 90, 0}).SetLocalScale(2);
  const Spline& spline = track.Add<Spline>(BezierPath::Straight({{0, 0, 0}, {0, 0, 1}, {0, 0, 5}}));
  EXPECT_NEAR(spline.Length(), 10, 1e-3f);

  // The track is 10 long and runs along x from 0. Looped, 13 becomes 13 - 10 = 3; reversed, it
  // comes back to 20 - 13 = 7, and 21 has turned twice and stands at 21 - 20 = 1.
  const struct {
    float distance;
    EndOfPath end;
    float x;
  } cases[] = {{7, EndOfPath::Stop, 7},  {13, EndOfPath::Stop, 10},   {13, EndOfPath::Loop, 3},
               {-1, EndOfPath::Loop, 9}, {13, EndOfPath::Reverse, 7}, {21, EndOfPath::Reverse, 1}};

  for (const auto& [distance, end, x] : cases) {
    EXPECT_THAT(spline.PointAtDistance(distance, end), IsNear({x, 1, 0})) << distance;
  }
}

TEST_F(SplineTest, WalkerKeepsItsSpeedOverUnevenSegmentsAndStopsAtTheEnds) {
  Spline& spline = NewObject("Track").Add<Spline>(BezierPath::Smooth({{0, 0, 0}, {1, 0, 1}, {5, 0, 1}}));
  Object& comb = NewObject("Comb");
  SplineWalker& walker = comb.Add<SplineWalker>(spline);
  walker.speed = 3;
  for (int frame = 0; frame < 100; ++frame) {
    const Vec3 before = comb.Position();
    RunFrames();
    ASSERT_NEAR(Distance(before, comb.Position()), 3 * kFrame, 0.002f) << frame;
  }
  RunSeconds(1);
  EXPECT_EQ(walker.normalizedT, 1);
  EXPECT_THAT(comb.Forward(), IsNear(kRight));

  walker.speed = -3;
  RunSeconds(3);
  // Standing still must keep the facing of the last move, which was backwards along the first
  // tangent.
  walker.speed = 0;
  RunFrames();
  EXPECT_EQ(walker.normalizedT, 0);
  EXPECT_THAT(comb.Forward(), IsNear(Normalized(Vec3(-1, 0, -1))));
}

TEST_F(SplineTest, ClosedPathGoesRoundWithoutACorner) {
  const Spline& ring = NewObject("Ring").Add<Spline>(BezierPath::Smooth({kRight, kUp, kLeft, kDown}, true));
  EXPECT_THAT(ring.Tangent(1), IsNear(ring.Tangent(0)));
  // The fourth point lies at 0.75, so half a round further crosses the seam and ends at the
  // second.
  EXPECT_THAT(ring.Point(ring.MoveAlong(0.75f, ring.Length() / 2)), IsNear(kUp));
}

}  // namespace
}  // namespace Hometide
