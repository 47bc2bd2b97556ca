#include "minigames/arcade/bowling/game_manager.h"
#include "minigames/arcade/bowling/levels.h"
#include "minigames/arcade/bowling/props.h"
#include "tests/game_support/game_test.h"

namespace Hometide::ToiletPaperBowling {
namespace {

using BowlingTest = GameTest;

TEST_F(BowlingTest, RollsThatReachNothingTimeOutAndALatePinCannotUndoTheLoss) {
  StartLevel("ToiletPaperBowling", 4);
  GameManager& game = *GameManager::Instance;
  game.force = kZero;
  int decisions = 0;
  game.onDecided += [&](bool) { ++decisions; };
  for (int roll = 1; roll <= 3; ++roll) {
    Tap({270, 200});
    RunSeconds(GameManager::kLongestRoll - 0.5f);
    Tap({270, 200});
    EXPECT_EQ(game.AmountOfTries(), roll) << "A tap during a roll uses no try.";
    RunSeconds(1);
    EXPECT_FALSE(game.IsMoving());
  }
  EXPECT_EQ(Outcome(), Result::Lose);
  for (const auto& pin : game.pins) {
    EXPECT_TRUE(pin->isStanding) << "A tower fell by itself.";
    pin->isStanding = false;
  }
  RunSeconds(2);
  EXPECT_EQ(decisions, 1);
}

TEST_F(BowlingTest, AFaultyLevelIsReportedOnItsFirstFrame) {
  StartLevel("ToiletPaperBowling", 0);
  NewObject("Stray Roll").SetTag("Pin");
  GameManager::Instance->DestroyComponent();
  RunSeconds(0.1f);
  NewObject("GameManager").Add<GameManager>();
  RunSeconds(0.1f);
  ExpectError("list of pins is empty");
  ExpectError("Stray Roll is tagged \"Pin\" but has no Pins");
}

// A roll that the swinging ball cannot reach can never fall, and one stacked over nothing falls by itself.
TEST(BowlingLevelsTest, EveryRollIsWithinTheSwingAndStackedRollsRestOnTheRowBelow) {
  constexpr float kReach = kBallRadius + kRollRadius;
  for (size_t level = 0; level < Levels().size(); ++level) {
    const std::vector<Vec3>& pins = Levels()[level].pins;
    for (const Vec3 pin : pins) {
      EXPECT_GT(pin.x, MoveLeftAndRight::kStart.x - kReach) << "level " << level;
      EXPECT_LT(pin.x, MoveLeftAndRight::kSwingTo + kReach) << "level " << level;
      if (pin.y == 0) continue;
      // On one right under it, as in a tower, or across two side by side, as in a pyramid.
      const auto below = [&](float across) {
        return std::ranges::count_if(pins, [&](Vec3 other) {
          return other.y == pin.y - 1 && std::abs(other.z - pin.z) < 0.01f &&
                 std::abs(other.x - pin.x) < across;
        });
      };
      EXPECT_TRUE(below(0.05f) == 1 || below(1.2f * kRollRadius) == 2)
          << "level " << level << ": nothing holds up the roll at " << pin.x << ", " << pin.y;
    }
  }
}

class BowlingLevelTest : public GameTest, public testing::WithParamInterface<int> {};

// However a level stacks its rolls, they stand still until the first ball reaches them.
TEST_P(BowlingLevelTest, NoRollFallsBeforeTheFirstThrow) {
  StartLevel("ToiletPaperBowling", GetParam());
  RunSeconds(4);
  for (const auto& pin : GameManager::Instance->pins) {
    EXPECT_TRUE(pin->isStanding) << pin->object().Position().x << ", " << pin->object().Position().y;
  }
  EXPECT_EQ(Outcome(), Result::None);
}

INSTANTIATE_TEST_SUITE_P(Levels, BowlingLevelTest, testing::Range(0, 5));

}  // namespace
}  // namespace Hometide::ToiletPaperBowling
