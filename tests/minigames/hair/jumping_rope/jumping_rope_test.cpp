#include "engine/input/haptics.h"
#include "minigames/hair/jumping_rope/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::JumpingRope {
namespace {

class JumpingRopeTest : public GameTest {
protected:
  /// Taps the first jump.
  void Start(int level = 0) {
    StartLevel("JumpingRope", level);
    RunSeconds(1);
    Tap(ScreenShare(0.5f, 0.3f));
  }

  static GameManager& Game() { return *GameManager::Instance; }

  static Vec3 RopeMiddle() { return Game().ropePath->Path().PointAt(0.5f); }
};

/// The first level's rope turns slowest and the last's fastest.
class EveryTurn : public JumpingRopeTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTurn, TheRopePassesOverHerHeadAndUnderHerFeet) {
  Start(GetParam());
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

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, EveryTurn, testing::Values(0, 4));

TEST_F(JumpingRopeTest, ATapInTheAirIsNotQueuedAndHerLegsCatchTheRope) {
  Start();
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
