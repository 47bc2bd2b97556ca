/*
 * Checks the small geometry and sequence helpers on hand-computed values, and how a dressing turns
 * a scaled sphere collider into push-out data.
 */
#include "hair/strands/hair_dressing.h"
#include "hair/utility/math_utility.h"
#include "hair/utility/sequences.h"
#include "hair/utility/vector3_utils.h"
#include "tests/support/engine_test.h"

namespace Hometide::Tressora {
namespace {

using HairUtility = EngineTest;

TEST_F(HairUtility, ASmoothPathMeetsItsPointsAndSmoothCurvatureStopsOvershoot) {
  const std::vector<Vec3> points{kZero, {10, 0, 0}, {11, 0, 0}};
  const auto plain = MathUtility::GetSmoothPath(points, 4, false);
  // Two spans of 4 steps plus the starting point make 9, so input point i comes back at index 4 *
  // i.
  ASSERT_EQ(plain.size(), 9u);
  for (const int i : {0, 1, 2}) EXPECT_THAT(plain[4 * i], IsNear(points[i]));
  // Halfway from 10 to 11, a Catmull-Rom curve whose end is continued to 12 gives (-0 + 90 + 99 -
  // 12) / 16 = 11.0625, past the last point; smooth curvature gives the plain middle, 10.5.
  EXPECT_NEAR(plain[6].x, 11.0625f, 1e-4f);
  EXPECT_NEAR(MathUtility::GetSmoothPath(points, 4, true)[6].x, 10.5f, 1e-4f);
  EXPECT_THROW(MathUtility::GetSmoothPath({kZero}, 4, false), std::invalid_argument);
}

TEST_F(HairUtility, MinByKeepsTheFirstOfEqualsAndInverseLerpIsNotClamped) {
  const auto size = [](int value) { return std::abs(value); };
  EXPECT_EQ(Sequences::MinBy(std::vector{3, -1, 1}, size), -1);
  EXPECT_THROW(Sequences::MinBy(std::vector<int>{}, size), std::invalid_argument);
  // Only the part along the line counts: (3 * 2 + 5 * 0) / 4 = 1.5.
  EXPECT_FLOAT_EQ(Vector3Utils::InverseLerp(kZero, {2, 0, 0}, {3, 5, 0}), 1.5f);
}

TEST_F(HairUtility, AScaledColliderPushesASphereOutFromItsCentre) {
  Object& scalp = NewObject("Scalp").SetLocalScale({1, 4, 1}).SetActive(false);
  auto& dressing = scalp.Add<HairDressing>();
  dressing.colliders = {scalp.Add<SphereCollider>(0.5f, kRight)};
  dressing.OnEdited();
  // A second edit must rebuild the collider list, not add to it.
  dressing.OnEdited();

  // The mean of 1, 4 and 1.
  EXPECT_FLOAT_EQ(dressing.scaleFactor, 2);
  ASSERT_EQ(dressing.colliderInfos.size(), 1u);
  // Radius 0.5 scaled by 2, plus the sphere's 0.5, gives 1.5: the offset from the collider's
  // centre, not the overlap.
  EXPECT_THAT(dressing.colliderInfos[0].GetDepenetration({1, 0, 1}, 0.5f), IsNear({0, 0, 1.5f}));
  EXPECT_THAT(dressing.colliderInfos[0].GetDepenetration({1, 0, 3}, 0.5f), IsNear(kZero));
}

}  // namespace
}  // namespace Hometide::Tressora
