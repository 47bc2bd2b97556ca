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

/// Half the width and height of a number as printed on the felt, of `digits` figures in a picture `across`.
Vec2 PrintedHalfSize(int digits, float across) { return {across * 0.17f * digits, across * 0.21f}; }

int Digits(const Area& area) { return static_cast<int>(fmt::format("{:g}", area.score).size()); }

/// How far a number reaches from where it sits, as a round thing: its badge, or a printed number's width.
float NumberReach(const Area& area) {
  return HasBadge(area) ? area.badge / 2 : PrintedHalfSize(Digits(area), area.printed).x;
}

// A number off its area's centre sits on a round badge, or is printed on the felt of a wide enough ring.
// Every number must stay readable: none on another one.
TEST(DartBoardTest, NoNumberCoversAnother) {
  for (size_t level = 0; level < Levels().size(); ++level) {
    const std::vector<Area>& areas = Levels()[level].areas;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const Area& one = areas[i];
        const Area& other = areas[j];
        if (one.score == 0 || other.score == 0) continue;
        const float apart = Length(one.center + one.labelOffset - (other.center + other.labelOffset));
        EXPECT_GT(apart, NumberReach(one) + NumberReach(other))
            << "level " << level << ": the numbers of " << one.score << " and " << other.score << " overlap";
      }
    }
  }
}

// A number printed on the felt lies whole on its own area, and no area laid over that one covers any of it,
// so that a player can tell which place it scores.
TEST(DartBoardTest, APrintedNumberLiesWholeOnItsOwnArea) {
  for (size_t level = 0; level < Levels().size(); ++level) {
    const std::vector<Area>& areas = Levels()[level].areas;
    for (size_t i = 0; i < areas.size(); ++i) {
      const Area& area = areas[i];
      if (area.score == 0 || HasBadge(area)) continue;
      const Vec2 at = area.center + area.labelOffset;
      const Vec2 half = PrintedHalfSize(Digits(area), area.printed);
      for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        EXPECT_LE(Length(at + corner - area.center), area.radius)
            << "level " << level << ": the number " << area.score << " runs off its area";
      }
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const Vec2 other = areas[j].center;
        const Vec2 nearest{Clamp(other.x, at.x - half.x, at.x + half.x),
                           Clamp(other.y, at.y - half.y, at.y + half.y)};
        EXPECT_GE(Length(nearest - other), areas[j].radius)
            << "level " << level << ": the area of " << areas[j].score << " covers the number " << area.score;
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
