#include "minigames/hair/rope_common/crossing_score.h"

#include <gtest/gtest.h>

namespace Hometide::RopeGames {
namespace {

/// One particle for each letter, hanging down x = 0: 'f' lies in front of that line, 'b' behind it, '|' on it
/// and '.' far aside.
std::vector<RopeParticle> Hanging(std::string_view pattern) {
  std::vector<RopeParticle> particles;
  for (const char place : pattern) {
    const float z = place == 'f' ? -0.1f : (place == 'b' ? 0.1f : 0);
    particles.push_back(
        {.position = {place == '.' ? 1 : 0, -0.5f * static_cast<float>(particles.size()), z}});
  }
  return particles;
}

TEST(CrossingScore, CountsCrossingsThatAlternate) {
  const struct {
    const char* other;
    int ropes, skipped, score;
  } kCases[] = {
      {"............", 2, 2, 0},  // apart
      {"fb..........", 2, 2, 0},  // the roots take no part
      {"..f..b..f..b", 2, 2, 4}, {"..b..f..b..f", 2, 2, 4},
      {"..f..f..f..f", 2, 2, 2},  // merely lying on top
      {"..f.b.f.b.f.", 2, 1, 5}, {"..f.b.f.b.f.", 2, 2, 2},
      {"..f..b..f...", 3, 2, 4},  // times 3 / 2, rounded down
  };

  const auto first = Hanging("||||||||||||");
  const auto aside = Hanging("............");
  for (const auto& [pattern, count, skipped, score] : kCases) {
    const auto other = Hanging(pattern);
    std::vector<Particles> ropes{first, other};
    if (count == 3) ropes.emplace_back(aside);
    EXPECT_EQ(CrossingScore(ropes, {.skipped = skipped}), score) << pattern << ", skipping " << skipped;
  }
}

}  // namespace
}  // namespace Hometide::RopeGames
