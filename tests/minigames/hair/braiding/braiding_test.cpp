/*
 * Plays the braiding levels with simulated presses and drags, and checks which strand is held,
 * when a braid counts as done and what the reference picture does to the day's label. Pull and
 * PullTo leave the finger down, so that a test can look at the held state; LetGo lifts it and
 * waits for the strands to settle. Ends gives the strands from left to right as they lie at that
 * moment, so it has to be asked again after a move.
 */
#include "minigames/hair/braiding/game_manager.h"
#include "minigames/hair/braiding/levels.h"
#include "minigames/hair/braiding/reference_image.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Braiding {
namespace {

using State = GameManager::State;

class BraidingTest : public GameTest {
protected:
  // These are level indexes and not numbers of strands: the level with three strands is level 2.
  static constexpr int kThreeStrands = 2;
  static constexpr int kTwoStrands = 1;

  void Start(int level) {
    StartLevel("HairKnitting", level);
    RunSeconds(1);
  }

  static GameManager& Game() { return *GameManager::Instance; }

  static std::vector<Handle<HairHandle>> Ends() {
    std::vector<Handle<HairHandle>> ends = Game().Handles();
    HairHandle::SortByX(ends);
    return ends;
  }

  /// Takes the strand to a share of the screen's width, and keeps the finger down.
  void Pull(const HairHandle& end, float toShare) { PullTo(end, ScreenShare(toShare, 0).x); }

  /// Takes the strand across the screen to `x`, and keeps the finger down.
  void PullTo(const HairHandle& end, float x) {
    Press(OnScreen(end.object()));
    // The height is that of the strand's end, so the drag goes straight across.
    MoveTo({x, OnScreen(end.object()).y}, 0.6f);
    // Gives the strand time to catch up with the finger before a test reads its place.
    RunSeconds(0.2f);
  }

  void LetGo() {
    Release();
    RunSeconds(0.5f);
  }
};

TEST_F(BraidingTest, OfThreeStrandsAnOuterOneIsHeldAndAHalfMoveIsUndone) {
  Start(kThreeStrands);
  const auto before = Ends();
  const float startX = before[0]->X();
  // Halfway over the left strand, wherever the day's view puts the two on the screen.
  PullTo(*before[1], (OnScreen(before[0]->object()).x + OnScreen(before[1]->object()).x) / 2);
  // The press was on the middle strand, yet it is the left one, which it would cross, that is
  // held.
  EXPECT_TRUE(before[0]->IsHeld());
  LetGo();
  EXPECT_NEAR(before[0]->X(), startX, 0.01f);

  Pull(*before[0], 0.8f);
  Release();
  // Two frames instead of LetGo's half second, so that the next press comes during the snap.
  RunFrames(2);
  Press(OnScreen(before[0]->object()));
  EXPECT_FALSE(Game().IsAnyHandleHeld()) << "the strands are still snapping into place";
  LetGo();
  // The left strand has passed over both others and is now the last.
  EXPECT_EQ(Ends(), (std::vector{before[1], before[2], before[0]}));
}

TEST_F(BraidingTest, APlaitMayBeWorkedFromEitherSideAndHoldsAfterTheRelease) {
  Start(kThreeStrands);
  for (int move = 0; move < 8 && Game().GameState() == State::Playing; ++move) {
    // Moves 0 and 1 come from the right, move 2 from the left, and so on in threes.
    const bool fromLeft = move % 3 == 2;
    Pull(fromLeft ? *Ends().front() : *Ends().back(), fromLeft ? 0.8f : 0.2f);
    LetGo();
  }
  // Fails if eight moves were not enough to finish the plait.
  ASSERT_NE(Game().GameState(), State::Playing);
  RunSeconds(6);
  EXPECT_GE(Game().CalculateScore(), 9);
}

TEST_F(BraidingTest, StrandsThatOnlyLieTogetherAreNoBraid) {
  for (const int level : {kTwoStrands, kThreeStrands}) {
    Restart();
    Start(level);
    Press(OnScreen(Ends().front()->object()));
    // The slow drag lasts eight seconds, which gives the game ample time to take strands lying
    // together for a braid.
    MoveTo(ScreenShare(0.7f, 0.2f), 8);
    LetGo();
    EXPECT_EQ(Game().GameState(), State::Playing) << "level " << level;
  }
}

TEST_F(BraidingTest, AStrandEndGoesAsFarAsItsDaysReachAndNoFurther) {
  // The high twist keeps its ends close behind her back; the wide plait takes them past her shoulders.
  for (const int level : {1, 3}) {
    Restart();
    Start(level);
    const HairHandle& end = *Ends().front();
    // The finger goes almost to the edge of the screen, so that the reach and not the finger sets
    // the limit.
    Pull(end, 0.99f);
    RunSeconds(0.5f);
    const float reach = Levels()[level].reach;
    EXPECT_LE(end.X(), reach + 0.01f) << "level " << level;
    // A strand that hardly moved would pass the check above. With a reach of 0.5, the end must
    // stop between 0.3 and 0.51.
    EXPECT_GT(end.X(), 0.6f * reach) << "level " << level;
    LetGo();
  }
}

TEST_F(BraidingTest, VictoryWaitsForTheFingerToLift) {
  Start(kTwoStrands);
  // Lowered before the pull, so that this one move is enough to win.
  Game().targetScore2Hairs = 1;
  Pull(*Ends().front(), 0.8f);
  // The finger is still down after Pull, so the win has to stay pending for all of these three
  // seconds.
  RunSeconds(3);
  EXPECT_EQ(Game().GameState(), State::PendingPointerReleaseForVictory);
  LetGo();
  EXPECT_EQ(Game().GameState(), State::PlacingBowties);
}

TEST_F(BraidingTest, TheReferencePictureHidesTheDayOnlyWhenCalledBack) {
  Start(kTwoStrands);
  const ReferenceImage& reference = *FindFirst<ReferenceImage>();
  // The second round is the one that finds the picture called back, with the label hidden behind
  // it.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(reference.IsInCorner());
    EXPECT_EQ(Tessary::UI().CurrentLevelLabelAlpha(), round == 0 ? 1 : 0) << "The level opens with its day.";
    Tap(ScreenShare(0.1f, 0.6f));
    RunSeconds(0.6f);
    EXPECT_EQ(Tessary::UI().CurrentLevelLabelAlpha(), 1);
    EXPECT_LT(Distance(OnScreen(reference.referenceImage->object()), reference.smallSlot->ScreenCenter()), 1);
    Tap(reference.smallSlot->ScreenCenter());
    RunSeconds(0.6f);
  }
}

TEST(BraidingLevels, AWrongNumberOfStrandsIsNamed) {
  Level level = Levels()[0];
  level.strands.resize(4);
  // The message must give the number found, so the check is on its text and not just on the type.
  EXPECT_THAT([&] { Validate(level); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("4 strands")));
}

}  // namespace
}  // namespace Hometide::Braiding
