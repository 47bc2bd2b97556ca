#include "minigames/arcade/find_differences/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::RiddleGame {
namespace {

class FindDifferencesTest : public GameTest {
protected:
  void SetUp() override { StartLevel("RiddleGame", 0); }
};

TEST_F(FindDifferencesTest, APairCountsOnceAndOnlyTheTappedHalfIsMarked) {
  const GameManager& game = *FindFirst<GameManager>();
  const auto [first, second] = game.selectableObjects.front();
  Tap(OnScreen(second->object()));
  Tap(OnScreen(first->object()));
  RunSeconds(0.3f);
  EXPECT_EQ(game.findScore->text, "Find : 1 / 3");
  EXPECT_EQ(first->image->fillAmount, 0);
  EXPECT_EQ(second->image->fillAmount, 1);
  EXPECT_THAT(FindAll<CrossSignAnim>(), testing::IsEmpty());
}

TEST_F(FindDifferencesTest, QuickMissesOutgrowThePoolAndAreWipedAway) {
  const Vec2 miss = ScreenShare(0.5f, 0.48f);
  for (int i = 0; i < 6; ++i) Tap(miss);
  const auto crosses = FindAll<CrossSignAnim>();
  ASSERT_EQ(crosses.size(), 6u);
  EXPECT_LT(Distance(OnScreen(crosses[0]->object().Position()), miss), 1);
  RunSeconds(0.8f);
  for (const auto& cross : crosses) {
    EXPECT_FALSE(cross->object().IsActive());
    EXPECT_EQ(cross->cross1->fillAmount + cross->cross2->fillAmount, 0);
  }
}

}  // namespace
}  // namespace Hometide::RiddleGame
