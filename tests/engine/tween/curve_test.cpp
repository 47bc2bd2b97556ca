/*
 * Checks the two ways of shaping progress over time: the fixed eases, called through Eased, and
 * curves drawn through keys.
 */
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace Hometide {
namespace {

// The values follow from the usual formulas, such as 1 - 0.5 * 0.5 = 0.75 for OutQuad at half
// time.
TEST(Ease, MatchesKnownValues) {
  const struct {
    Ease ease;
    float time;
    float progress;
  } cases[] = {
      {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutQuart, 0.75f, 0.9688f}, {Ease::InQuint, 0.5f, 0.0313f}, {Ease::OutExpo, 0.2f, 0.75f},
      {Ease::OutCirc, 0.5f, 0.8660f},     {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutElastic, 0.15f, 1.3536f},
      {Ease::OutBounce, 0.5f, 0.7656f},
  };

  for (const auto& [ease, time, progress] : cases) {
    EXPECT_NEAR(Eased(ease, time), progress, 1e-3f) << static_cast<int>(ease);
  }
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
  // This relies on InOutBounce being the last enumerator, with no gaps before it; an ease added
  // behind it would not be tested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float previous = 0;
    for (float step = 0; step <= 1000; ++step) {
      const float progress = Eased(static_cast<Ease>(ease), step / 1000);
      // The bound is tight: OutCirc alone rises by about 0.045 in its first thousandth.
      ASSERT_NEAR(progress, previous, 0.05f) << ease << " at " << step;
      previous = progress;
    }
    EXPECT_EQ(previous, 1);
  }
}

TEST(Curve, FlowsThroughItsKeysWithoutOvershootAndHoldsBeyondThem) {
  // The keys are out of order on purpose, since the curve has to sort them by time.
  const Curve curve{{2, 10}, {0, 0}, {1, 9}, {3, 10}};
  EXPECT_EQ(curve(-1), 0);
  EXPECT_EQ(curve(1), 9);
  EXPECT_EQ(curve(9), 10);
  EXPECT_GT(curve(1.01f) - curve(0.99f), 0.02f) << "it should not rest at a key on the way up";
  for (float time = 0; time < 3; time += 0.01f) ASSERT_LE(curve(time), curve(time + 0.01f) + 1e-5f);
}

TEST(Curve, JoinedEndsKeepTheirSpeedThroughTheSeam) {
  Curve wave{{0, 0}, {1, 1}, {3, -1}, {4, 0}};
  wave.JoinEnds();
  // Across the seam the neighbours are (-1, -1) and (1, 1), so the speed there is 2 / 2 = 1.
  EXPECT_NEAR(wave(0.01f), 0.01f, 1e-3f);
  EXPECT_NEAR(wave(3.99f), -0.01f, 1e-3f);
}

}  // namespace
}  // namespace Hometide
