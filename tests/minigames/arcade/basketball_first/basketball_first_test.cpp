#include "engine/cloth/cloth.h"
#include "engine/core/settings.h"
#include "engine/physics/physics.h"
#include "minigames/arcade/basketball_first/basketball_manager.h"
#include "minigames/kit/ball_launcher.h"
#include "shell/game_master.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Basketball {
namespace {

class BasketballFirstTest : public GameTest {
protected:
  void SetUp() override { StartLevel("BasketballFirst", 1); }

  static BasketballManager& Match() { return *BasketballManager::Instance; }

  /// Swipes so many degrees off the way to the hoop, for a share of the screen's height, and lets the ball
  /// return.
  void Swipe(float degrees, float length = 0.2f) {
    const Vec2 from = ScreenShare(0.5f, 0.3f);
    const Vec3 toHoop(Normalized(OnScreen(*Match().launcher->target) - from), 0);
    Drag(from, from + Vec2(AngleAxis(degrees, kForward) * toHoop) * ScreenShare(0, length).y);
    RunSeconds(4);
  }
};

TEST_F(BasketballFirstTest, AShortSwipeOnlyPutsTheHintAway) {
  EXPECT_TRUE(Match().launcher->swipeUp->IsActive());
  Swipe(0, 0.09f);
  EXPECT_EQ(Match().shotsTaken, 0);
  EXPECT_EQ(Match().playerScore, 0) << "the girl's baskets do not count";
  EXPECT_FALSE(Match().launcher->swipeUp->IsActive());
  EXPECT_EQ(Settings::GetInt("SwipeUpTut"), 1);
}

TEST_F(BasketballFirstTest, ThreeSwipesWithinTheToleranceWin) {
  for (const float degrees : {19, -19, 0}) Swipe(degrees);
  EXPECT_EQ(Match().playerScore, 3);
  EXPECT_EQ(Outcome(), Result::Win);
}

TEST_F(BasketballFirstTest, AMissLandsOnTheSideAwayFromTheSignOfTheAngle) {
  struct Case {
    float degrees;  // from the swipe to the way to the hoop, counterclockwise on the screen
    float missX;    // of the aim point, from the hoop's target, for a multiplier of 1
  };

  BallLauncher& launcher = *Match().launcher;
  ASSERT_GT(launcher.missedShotDistanceMultiplier, 0);
  RigidBody& ball = launcher.ball->object().Require<RigidBody>();
  // Just inside the tolerance rather than on it: the angle is measured on the screen, where the last
  // digits of 20 degrees depend on where the level puts the hoop.
  for (const Case& c : {Case{19.99f, 0}, Case{-19.99f, 0}, Case{21, -21 / 90.0f}, Case{-21, 21 / 90.0f},
                        Case{60, -60 / 90.0f}}) {
    ASSERT_TRUE(RunUntil([&] { return launcher.ball->IsInHand(); }));
    const Vec3 start = ball.object().Position();
    const Vec2 from = ScreenShare(0.5f, 0.3f);
    const Vec3 toHoop(Normalized(OnScreen(*launcher.target) - from), 0);
    Drag(from, from + Vec2(AngleAxis(-c.degrees, kForward) * toHoop) * ScreenShare(0, 0.2f).y, 0.1f);
    const Vec3 aim = launcher.target->Position() + kRight * c.missX * launcher.missedShotDistanceMultiplier;
    const Vec3 expected =
        MiniGame::BallLauncher::CalculateLaunchVelocity(start, aim, launcher.h, launcher.gravity)
            .initialVelocity;
    EXPECT_NEAR(ball.velocity.x, expected.x, 0.01f) << c.degrees << " degrees";
  }
}

TEST_F(BasketballFirstTest, FiveMissesCompleteTheLevelOnceAndThePhysicsComesBack) {
  int completions = 0;
  Match().onCompleted += [&] { ++completions; };
  for (const float degrees : {22, -22, 40, -40, 180}) {
    Swipe(degrees);
    ASSERT_EQ(Match().playerScore, 0) << degrees;
  }
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Outcome(), Result::Win);

  GameMaster::LevelRestarted();
  ASSERT_TRUE(RunUntil([] { return !BasketballManager::Instance; }));
  EXPECT_EQ(Physics::BounceThreshold(), 1);
  EXPECT_EQ(Cloth::Gravity(), Physics::kDefaultGravity);
}

}  // namespace
}  // namespace Hometide::Basketball
