#include "engine/input/haptics.h"
#include "minigames/hair/jumping_rope/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::JumpingRope {
namespace {

class JumpingRopeTest : public GameTest {
protected:
  void SetUp() override {
    StartLevel("JumpingRope");
    RunSeconds(1);
    Tap(ScreenShare(0.5f, 0.3f));
  }

  static GameManager& Game() { return *GameManager::Instance; }

  static Vec3 RopeMiddle() { return Game().ropePath->Path().PointAt(0.5f); }
};

TEST_F(JumpingRopeTest, TheRopePassesOverHerHeadAndUnderHerFeetOnEveryTurn) {
  const float headTop = Game().girl->GetHead().object().TransformPoint(kUp * 1.3f).y;
  for (int turn = 1; turn < std::ssize(Game().scoreUI); ++turn) {
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z < 0; }, 1));
    EXPECT_GT(RopeMiddle().y, headTop) << "turn " << turn;
    RunSeconds(0.2f);
    Tap(ScreenShare(0.5f, 0.3f));
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z > 0; }, 1));
    EXPECT_LT(RopeMiddle().y, 0.15f) << "turn " << turn;
    EXPECT_EQ(Game().Score(), turn);
  }
}

TEST_F(JumpingRopeTest, ATapInTheAirIsNotQueuedAndHerLegsCatchTheRope) {
  const int jumps = Haptics::PlayCount(Haptic::LightImpact);
  RunSeconds(0.35f);
  Tap(ScreenShare(0.5f, 0.3f));
  ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Lose; }, 4));
  EXPECT_EQ(Haptics::PlayCount(Haptic::LightImpact), jumps);
  EXPECT_LT(RopeMiddle().z, 0);
}

TEST(JumpingRopeLens, ConvertsBetweenTheTwoFieldsOfView) {
  EXPECT_NEAR(CalculateHorizontalFOV(90, 0.5f), 53.13f, 0.01f);
  EXPECT_NEAR(CalculateVerticalFOV(53.13f, 0.5f), 90, 0.01f);
}

}  // namespace
}  // namespace Hometide::JumpingRope
