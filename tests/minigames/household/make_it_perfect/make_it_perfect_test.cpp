/*
 * Taps a crooked picture twice and checks that it turns straight, gives a single medium impact and
 * lets the level go on.
 */
#include "engine/input/haptics.h"
#include "minigames/household/make_it_perfect/object_listener.h"
#include "tests/game_support/game_test.h"

namespace Hometide::MakeItPerfect {
namespace {

using MakeItPerfectTest = GameTest;

TEST_F(MakeItPerfectTest, APictureTappedTwiceTurnsStraightAndCountsOnce) {
  StartLevel("MakeItPerfect", 0);
  const Object& picture = FindFirst<ObjectDedicater>()->object();
  ASSERT_GT(Angle(picture.Rotation(), kNoRotation), 10);
  // Only the increase is compared, so impacts played earlier do not matter.
  const int impacts = Haptics::PlayCount(Haptic::MediumImpact);
  Tap(OnScreen(picture));
  Tap(OnScreen(picture));
  RunSeconds(2);
  EXPECT_LT(Angle(picture.Rotation(), kNoRotation), 0.1f);
  EXPECT_EQ(Haptics::PlayCount(Haptic::MediumImpact), impacts + 1);
  EXPECT_TRUE(LevelManager::Instance->IsContinue);
}

}  // namespace
}  // namespace Hometide::MakeItPerfect
