#include "minigames/arcade/bowling/game_manager.h"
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

}  // namespace
}  // namespace Hometide::ToiletPaperBowling
