#include "art/family/person.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/darts/game_controller.h"
#include "minigames/arcade/darts/levels.h"
#include "minigames/kit/ball_launcher.h"
#include "shell/game_master.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Dart {
namespace {

using Arcade::UIManager;

class DartsTest : public GameTest {
protected:
  void SetUp() override { StartLevel("Dart", 0); }

  void Throw(int count) {
    for (int i = 0; i < count; ++i) {
      Tap(ScreenShare(0.5f, 0.3f));
      RunSeconds(1);
    }
  }
};

// A number off its area's centre sits on a round badge; one in the centre is printed on the felt. Every
// number must stay readable: no badge on another badge, nor over a number in the middle of an area.
TEST(DartBoardTest, NoBadgeCoversAnotherNumber) {
  constexpr float kCentredNumber = 0.08f;  // half the width of a two-digit number printed on the felt
  for (size_t level = 0; level < Levels().size(); ++level) {
    const std::vector<Area>& areas = Levels()[level].areas;
    for (size_t i = 0; i < areas.size(); ++i) {
      const Area& badge = areas[i];
      if (badge.score == 0 || Length(badge.labelOffset) <= 0.1f) continue;
      const Vec2 at = badge.center + badge.labelOffset;
      for (size_t j = 0; j < areas.size(); ++j) {
        const Area& other = areas[j];
        if (j == i || other.score == 0) continue;
        const bool hasBadge = Length(other.labelOffset) > 0.1f;
        const float apart = Length(at - (other.center + other.labelOffset));
        EXPECT_GT(apart, badge.badge / 2 + (hasBadge ? other.badge / 2 : kCentredNumber))
            << "level " << level << ": the badge of " << badge.score << " covers " << other.score;
      }
    }
  }
}

TEST(BallLauncherTest, ReachesTheTargetThroughTheApexOrSaysThatItCannot) {
  using MiniGame::BallLauncher::CalculateLaunchVelocity;
  const auto launch = CalculateLaunchVelocity(kZero, {4, 1, 0}, 2, -10);
  EXPECT_THAT(launch.initialVelocity, IsNear({3.70f, 6.32f, 0}, 0.01f));
  EXPECT_NEAR(launch.timeToTarget, 1.08f, 0.01f);
  EXPECT_FALSE(CalculateLaunchVelocity(kZero, {4, 3, 0}, 2, -10).IsValid());
}

TEST_F(DartsTest, ExactlyTheSuccessScoreWinsWithADartLeftAndGravityComesBack) {
  for (const auto& area : FindAll<PointArea>()) area->Score = 10;
  Tap(ScreenShare(0.5f, 0.3f));
  Throw(1);  // Too soon after the first.
  EXPECT_EQ(UIManager::Instance->scoreText->text, "Score : 10 / 40");
  Throw(4);
  EXPECT_EQ(Outcome(), Result::Win);
  EXPECT_EQ(UIManager::Instance->BallsCount(), 1);

  EXPECT_EQ(Physics::Gravity().y, -10);
  GameMaster::LevelRestarted();
  ASSERT_TRUE(RunUntil([&] { return LevelsSeen() == 2; }));
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
}

// A last dart may carry the score past its goal: the score's pill then shows the tick of a goal reached,
// and not a moment before.
TEST_F(DartsTest, AScorePastItsGoalIsMarkedAsReached) {
  for (const auto& area : FindAll<PointArea>()) area->Score = 15;
  const auto reached = [] { return FindObject("Reached") != nullptr; };
  Throw(2);
  EXPECT_EQ(UIManager::Instance->scoreText->text, "Score : 30 / 40");
  EXPECT_FALSE(reached());
  Throw(1);
  EXPECT_EQ(UIManager::Instance->scoreText->text, "Score : 45 / 40");
  EXPECT_TRUE(reached());
  RunSeconds(3);
  EXPECT_EQ(Outcome(), Result::Win);
}

TEST_F(DartsTest, DartsThatMeetNoAreaCountAsMisses) {
  for (const auto& area : FindAll<PointArea>()) area->object().SetActive(false);
  Throw(5);
  EXPECT_EQ(Outcome(), Result::None);
  RunSeconds(DartController::kFlightLimit + 0.5f);
  EXPECT_EQ(Outcome(), Result::Lose);
}

class DartsEndingTest : public GameTest, public testing::WithParamInterface<Vec2i> {};

// At a win the camera moves so that the girl's smile shows: no part of her head may be under the result note
// once it has come up, on a 9:16 screen or a taller one.
TEST_P(DartsEndingTest, TheResultNoteLeavesHerFaceInSight) {
  config.screenSize = GetParam();
  Restart();
  StartLevel("Dart", 0);
  Arcade::LevelManager::Instance->LevelCompleted();
  RunSeconds(3);
  ASSERT_EQ(Outcome(), Result::Win);

  const Object* note = FindObject("PostIt");
  ASSERT_NE(note, nullptr);
  const Rect card = note->Require<RectTransform>().ScreenRect();
  const Camera& camera = *Camera::Main();
  const Object& head = FindFirst<Art::Person>()->GetHead().object();
  const Vec3 middle = camera.WorldToScreenPoint(head.Position());
  // The skull's radius is one head unit, and her hair stands out beyond it.
  const float radius =
      Length(Vec2(camera.WorldToScreenPoint(head.Position() + camera.object().Up() * head.WorldScale().y)) -
             Vec2(middle)) *
      1.2f;
  const bool beside = middle.x + radius < card.min.x || middle.x - radius > card.max.x;
  const bool aboveOrBelow = middle.y - radius > card.max.y || middle.y + radius < card.min.y;
  EXPECT_TRUE(beside || aboveOrBelow) << "head at " << middle.x << ", " << middle.y << " radius " << radius
                                      << " under the note from " << card.min.y << " to " << card.max.y;
}

INSTANTIATE_TEST_SUITE_P(Screens, DartsEndingTest, testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}));

}  // namespace
}  // namespace Hometide::Dart
