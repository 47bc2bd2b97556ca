/*
 * Plays whole levels through simulated taps and checks the rope's path, the score, the result card
 * and the outcome against each other. Start loads a level and taps once, so each test begins with
 * a jump already made. After that the tests keep time by the z of the rope's middle, which turns
 * negative as it passes overhead and positive as it passes underfoot.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/input/haptics.h"
#include "minigames/hair/jumping_rope/game_manager.h"
#include "template/tessary.h"
#include "template/ui/post_it.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"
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
  // Stops one short of the full score, so the level is still running at every check.
  for (int turn = 1; turn < std::ssize(Game().scoreUI); ++turn) {
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z < 0; }, 1));
    EXPECT_GT(RopeMiddle().y, headTop) << "turn " << turn;
    // The tap waits until the rope is past the top and on its way down; the next wait ends as it
    // crosses under her.
    RunSeconds(0.2f);
    Tap(ScreenShare(0.5f, 0.3f));
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z > 0; }, 1));
    EXPECT_LT(RopeMiddle().y, 0.15f) << "turn " << turn;
    EXPECT_EQ(Game().Score(), turn);
  }
}

/// The result card comes over the middle of the screen: at the end the family stands clear of it.
TEST_P(EveryTurn, TheWinCardLeavesTheFamilysFacesClear) {
  Start(GetParam());
  while (Game().Score() < std::ssize(Game().scoreUI)) {
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z < 0; }, 1));
    RunSeconds(0.2f);
    Tap(ScreenShare(0.5f, 0.3f));
    // The game can end before the rope's middle gets back to positive z, so either one ends the
    // wait.
    ASSERT_TRUE(RunUntil([] { return RopeMiddle().z > 0 || Game().IsGameOver(); }, 1));
  }
  ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Win; }, 4));
  const PostIt& card = *Tessary::UI().Views().postIt;
  ASSERT_TRUE(RunUntil([&card] { return card.object().IsActiveInHierarchy(); }, 4));
  RunSeconds(1);
  const Rect covered = card.object().Require<RectTransform>().ScreenRect();
  const Vec2 face = OnScreen(Game().girl->GetHead().object().Position());
  EXPECT_FALSE(covered.Contains(face)) << "her face at " << face.x << ", " << face.y;
}

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, EveryTurn, testing::Values(0, 4));

TEST_F(JumpingRopeTest, ATapInTheAirIsNotQueuedAndHerLegsCatchTheRope) {
  Start();
  // Counted after Start, so the first jump's own tick is already included and an ignored tap must
  // leave the number unchanged.
  const int jumps = Haptics::PlayCount(Haptic::LightImpact);
  RunSeconds(0.35f);
  Tap(ScreenShare(0.5f, 0.3f));
  ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Lose; }, 4));
  EXPECT_EQ(Haptics::PlayCount(Haptic::LightImpact), jumps);
  // Still negative: the rope stopped before its middle got past her feet.
  EXPECT_LT(RopeMiddle().z, 0);
}

TEST(JumpingRopeLens, ConvertsBetweenTheTwoFieldsOfView) {
  // Half of 90 degrees has a tangent of 1; times the 0.5 aspect that is 0.5, whose angle of 26.57
  // doubles to 53.13.
  EXPECT_NEAR(CalculateHorizontalFOV(90, 0.5f), 53.13f, 0.01f);
  EXPECT_NEAR(CalculateVerticalFOV(53.13f, 0.5f), 90, 0.01f);
}

}  // namespace
}  // namespace Hometide::JumpingRope
