/*
 * Plays one basketball level by simulated touches to check throwing, aiming, scoring and losing,
 * then looks at the opening picture of every level. The play tests share a fixture that starts the
 * level; the view tests take a level's index as their parameter and project world points through
 * the main camera. Outcomes are read from the game's own managers after the simulated time has
 * run.
 */
#include "art/family/head.h"
#include "art/family/person.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "minigames/arcade/basketball/ball_trigger.h"
#include "minigames/arcade/basketball/basket_controller.h"
#include "minigames/arcade/basketball/levels.h"
#include "minigames/arcade/basketball/props.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/court/props.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Basketballv2 {
namespace {

using Arcade::UIManager;

class BasketballTest : public GameTest {
protected:
  void SetUp() override { StartLevel("Basketball", 3); }  // Four balls for three baskets.

  void ThrowShort() { Drag(ScreenShare(0.3f, 0.3f), ScreenShare(0.35f, 0.3f)); }
};

// One throw takes the count from 4 to 3. Had the tap after it launched a ball too, 2 would be
// left.
TEST_F(BasketballTest, ATapThrowsNothingAndNeitherDoesASecondReleaseBeforeTheLaunch) {
  Tap(ScreenShare(0.3f, 0.3f));
  EXPECT_EQ(UIManager::Instance->BallsCount(), 4);
  ThrowShort();
  Tap(ScreenShare(0.3f, 0.3f));
  RunSeconds(1);
  EXPECT_EQ(UIManager::Instance->BallsCount(), 3);
  EXPECT_EQ(FindAll<BallTrigger>().size(), 2u);
}

TEST_F(BasketballTest, TheAimMarkerStaysWhereTheLastThrowWentWhileNoArcIsDrawn) {
  const BasketController& game = *FindFirst<BasketController>();
  EXPECT_FALSE(game.crosshair->IsActive()) << "Before the first aim there is nothing to mark.";
  Press(ScreenShare(0.3f, 0.3f));
  EXPECT_TRUE(game.crosshair->IsActive());
  MoveTo(ScreenShare(0.35f, 0.3f));
  Release();
  // Read right after the release, as the place that the marker must keep both early in the flight
  // and a second later.
  const Vec3 aimed = game.crosshair->Position();
  for (const float seconds : {0.05f, 1.0f}) {
    RunSeconds(seconds);
    EXPECT_FALSE(game.projectileArc->sphereParent->IsActive());
    EXPECT_TRUE(game.crosshair->IsActive()) << seconds;
    EXPECT_THAT(game.crosshair->Position(), IsNear(aimed));
  }
}

// The first miss leaves three balls for three baskets, so the level goes on; the second leaves
// two, which cannot be enough. Without the floor that second ball has nothing to land on, so the
// loss has to come from the flight limit, with a second to spare.
TEST_F(BasketballTest, TheLevelFailsOnceTooFewBallsAreLeftEvenIfOneNeverLands) {
  ThrowShort();
  RunSeconds(3);
  EXPECT_TRUE(Arcade::LevelManager::Instance->IsContinue);
  FindObject("Floor")->SetActive(false);
  ThrowShort();
  RunSeconds(BallTrigger::kFlightLimit + 1);
  EXPECT_EQ(Outcome(), Result::Lose);
}

TEST_F(BasketballTest, ABallScoresOnlyOnce) {
  ThrowShort();
  RunSeconds(0.2f);
  auto& ball = FindFirst<BallTrigger>()->object().Require<RigidBody>();
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass drops the same ball from rest half a unit above the hoop, so that gravity alone
    // takes it through.
    ball.object().SetPosition(FindObject("Hoop")->Position() + kUp * 0.5f);
    ball.velocity = kZero;
    RunSeconds(0.6f);
  }
  // Of the three baskets asked for, one score leaves two; counting the second pass as well would
  // leave one.
  EXPECT_EQ(UIManager::Instance->SuccessCount(), 2);
}

class BasketballViewTest : public GameTest, public testing::WithParamInterface<int> {};

// The father throws from the camera's side, so the ring must hang in front of its board as seen, and both
// he and the whole board must be in the picture however far apart the level puts them.
TEST_P(BasketballViewTest, TheRingHangsInFrontOfTheBoardAndBothPlayersShow) {
  StartLevel("Basketball", GetParam());
  const Camera& camera = *Camera::Main();
  const Object& hoop = *FindObject("Hoop");
  const Vec3 eye = camera.object().Position();
  EXPECT_LT(Length(hoop.Position() - eye), Length(hoop.TransformPoint(Court::kBoardCenter) - eye));

  const auto onScreen = [&](Vec3 point) {
    const Vec3 share = camera.WorldToViewportPoint(point);
    // Viewport coordinates run from 0 to 1 across the picture on both axes, whatever its
    // resolution.
    return share.x > 0 && share.x < 1 && share.y > 0 && share.y < 1;
  };
  for (const float side : {-0.5f, 0.5f})
    for (const float rise : {-0.5f, 0.5f}) {
      const Vec3 corner = Court::kBoardCenter + Court::kBoardSize * Vec3(side, rise, 0);
      EXPECT_TRUE(onScreen(hoop.TransformPoint(corner))) << "a corner of the board";
    }
  const Vec3 father = FindFirst<BasketController>()->father->Position();
  EXPECT_TRUE(onScreen(father)) << "the father's feet";
  EXPECT_TRUE(onScreen(father + kUp * 3.5f)) << "the father's head";
}

// A balloon's string hangs from its knot to its weight on the court. Seen from the camera it must pass
// clear of the girl's head, or it reads as drawn across her face.
TEST_P(BasketballViewTest, TheBalloonStringsHangClearOfTheGirlsHead) {
  StartLevel("Basketball", GetParam());
  const Camera& camera = *Camera::Main();
  const Object* father = FindFirst<BasketController>()->father.Get();
  const Art::Person* girl = nullptr;
  for (const auto& person : FindAll<Art::Person>())
    if (&person->object() != father) girl = person.Get();
  // The loop finds nobody if the father is the only person, and the lines below dereference the
  // pointer.
  ASSERT_NE(girl, nullptr);
  const Object& head = girl->GetHead().object();
  const Vec2 face(camera.WorldToScreenPoint(head.Position()));
  // The camera's right, turned into the head's own space. TransformPoint then gives a point one
  // local unit to the side as seen, with the head's turn and scale included, so its distance from
  // the face on the screen measures the head in pixels.
  const Vec3 side = head.InverseTransformDirection(camera.object().Right());
  // Her pigtails reach about twice as far out as her head.
  const float clearance = 2.0f * Length(Vec2(camera.WorldToScreenPoint(head.TransformPoint(side))) - face);
  for (const auto& balloon : FindAll<SphereCollider>()) {
    if (balloon->object().name != "Balloon") continue;
    const Vec3 knot = balloon->object().TransformPoint(balloon->centre + kDown * (kBalloonRadius + 0.13f));
    const Vec3 weight = balloon->object().Position();
    // Tries 21 points from the knot to the weight; step 5, for example, is a quarter of the way
    // down.
    for (int step = 0; step <= 20; ++step) {
      const Vec2 point(camera.WorldToScreenPoint(Lerp(knot, weight, step / 20.0f)));
      EXPECT_GT(Length(point - face), clearance) << "a string, " << step * 5 << "% of the way down";
    }
  }
}

// The range follows the level list, so an added level gets both checks without a change here.
INSTANTIATE_TEST_SUITE_P(Levels, BasketballViewTest, testing::Range(0, static_cast<int>(Levels().size())));

}  // namespace
}  // namespace Hometide::Basketballv2
