/*
 * Samples PerlinNoise along a slanted line, checking that close neighbours differ little and that
 * values spread over most of 0 to 1.
 */
#include "engine/core/noise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Hometide {
namespace {

TEST(PerlinNoise, IsSmoothAcrossCellsAndUsesItsRange) {
  float lowest = 1;
  float highest = 0;
  for (float x = -40; x < 40; x += 0.01f) {
    const float value = PerlinNoise(x, x * 0.37f);
    ASSERT_NEAR(value, PerlinNoise(x + 0.01f, (x + 0.01f) * 0.37f), 0.02f) << x;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // Allows 0 to 0.24, so noise below 0 fails, as does noise that stays near its middle.
  EXPECT_NEAR(lowest, 0.12f, 0.12f);
  EXPECT_NEAR(highest, 0.88f, 0.12f);
}

}  // namespace
}  // namespace Hometide
