/*
 * Checks that a haptic played while haptics are switched off is neither announced to listeners nor
 * added to its play count.
 */
#include "engine/input/haptics.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using HapticsTest = EngineTest;

TEST_F(HapticsTest, PlaysOnlyWhileSwitchedOn) {
  std::vector<Haptic> played;
  Haptics::OnPlayed() += [&](Haptic preset) { played.push_back(preset); };
  Haptics::Play(Haptic::Success);
  Haptics::SetEnabled(false);
  // Comes after the switch-off, so the listener must not hear it.
  Haptics::Play(Haptic::Failure);
  EXPECT_THAT(played, testing::ElementsAre(Haptic::Success));
  EXPECT_EQ(Haptics::PlayCount(Haptic::Success), 1);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Failure), 0);
}

}  // namespace
}  // namespace Hometide
