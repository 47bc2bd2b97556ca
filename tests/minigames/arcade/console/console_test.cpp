/*
 * Tests the three games on the handheld console, flappy, runner and racer, through the
 * ConsolePlayer they share. Start brings a game to its running state, and Touch hands contacts
 * straight to the player, so a win or a crash can be staged at a chosen moment without playing the
 * course. The parameterized tests put all three games through the same order of counters and
 * crashes; the others check what is particular to one game, partly with real taps and swipes.
 */
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "minigames/arcade/console/hand_controller.h"
#include "minigames/arcade/flappy/movement.h"
#include "minigames/arcade/racer/car.h"
#include "minigames/arcade/runner/player_controller.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Gameboy {
namespace {

class ConsoleTest : public GameTest {
protected:
  // The game waits with time stopped until the first tap, so each test begins with the clock just
  // set going.
  ConsolePlayer& Start(const std::string& game) {
    StartLevel(game);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    Tap(ScreenShare(0.5f, 0.5f));
    EXPECT_EQ(Time::Scale(), 1);
    return *FindAll<ConsolePlayer>().at(0);
  }

  static void Touch(ConsolePlayer& player, const char* tag, int times = 1) {
    // Placed far below the scene, so that the only contacts it makes are the ones handed over
    // here.
    auto& collider = NewObject("Far", kDown * 99.0f).SetTag(tag).Add<BoxCollider2D>();
    for (int i = 0; i < times; ++i) player.OnTriggerEnter(collider);
  }
};

struct Game {
  const char* name;
  const char* counterTag;
  // Contacts with the counter tag that win the game.
  int counts;
};

class ConsoleResultTest : public ConsoleTest, public testing::WithParamInterface<Game> {};

/// A crash so many seconds after the last counter: each game's finish takes at least two seconds before its
/// celebration begins.
struct LateCrash {
  float secondsAfterLastCounter;
  Result outcome;
};

class ConsoleLateCrashTest : public ConsoleTest,
                             public testing::WithParamInterface<std::tuple<Game, LateCrash>> {};

TEST_P(ConsoleLateCrashTest, ACrashDuringTheFinishLosesAndOneDuringTheCelebrationDoesNot) {
  const auto& [game, crash] = GetParam();
  ConsolePlayer& player = Start(game.name);
  // Only the contacts below count: the bird would meet the ground by itself.
  for (const auto& collider : player.object().GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
  Touch(player, game.counterTag, game.counts);
  EXPECT_TRUE(player.HasWon());
  RunSeconds(crash.secondsAfterLastCounter);
  // Two contacts, yet a loss below expects a single failure haptic: a crash must be dealt with
  // only once.
  Touch(player, "obstacle", 2);
  EXPECT_EQ(player.HasWon(), crash.outcome == Result::Win);
  ASSERT_TRUE(RunUntil([this] { return Outcome() != Result::None; }, 5));
  EXPECT_EQ(Outcome(), crash.outcome);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Failure), crash.outcome == Result::Lose ? 1 : 0);
  if (crash.outcome == Result::Win) return;
  // Long enough for a finish that the crash failed to stop to reach its end and change the
  // outcome.
  RunSeconds(3);
  EXPECT_EQ(Outcome(), Result::Lose) << "The finish went on to the completed screen.";
}

TEST_P(ConsoleResultTest, TheLastCounterAfterACrashStillLoses) {
  ConsolePlayer& player = Start(GetParam().name);
  Touch(player, "obstacle", 2);
  Touch(player, GetParam().counterTag, GetParam().counts);
  RunSeconds(4);
  EXPECT_EQ(Outcome(), Result::Lose);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Failure), 1);
  EXPECT_FALSE(player.HasWon());
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleResultTest,
                         testing::Values(Game{"GameboyFlappy", "score", 5},
                                         Game{"GameboyTrex", "obstacleCounter", 10},
                                         Game{"GameboyRacing", "obstacleCounter", 10}),
                         [](const auto& info) { return info.param.name; });

// A test name may not contain a point, so the seconds become whole milliseconds: 1.5 gives
// "GameboyTrexAfter1500ms".
std::string LateCrashName(const testing::TestParamInfo<std::tuple<Game, LateCrash>>& info) {
  const float seconds = std::get<LateCrash>(info.param).secondsAfterLastCounter;
  return fmt::format("{}After{}ms", std::get<Game>(info.param).name, static_cast<int>(seconds * 1000));
}

// Three games times three moments make nine tests. Crashes 0 and 1.5 seconds after the last
// counter still lose; one at 3.6 seconds comes too late to matter.
INSTANTIATE_TEST_SUITE_P(Console, ConsoleLateCrashTest,
                         testing::Combine(testing::Values(Game{"GameboyFlappy", "score", 5},
                                                          Game{"GameboyTrex", "obstacleCounter", 10},
                                                          Game{"GameboyRacing", "obstacleCounter", 10}),
                                          testing::Values(LateCrash{0, Result::Lose},
                                                          LateCrash{1.5f, Result::Lose},
                                                          LateCrash{3.6f, Result::Win})),
                         LateCrashName);

TEST_F(ConsoleTest, TheCrashedBirdFallsBeakFirst) {
  ConsolePlayer& bird = Start("GameboyFlappy");
  Touch(bird, "obstacle");
  RunSeconds(0.68f);
  // 330 is the same turn as -30 degrees.
  EXPECT_NEAR(bird.object().EulerAngles().z, 330, 0.01f);
}

TEST_F(ConsoleTest, TheRunnerCannotJumpInTheAir) {
  Start("GameboyTrex");
  RunSeconds(0.25f);
  // The runner should still be in the air from the tap in Start. Comparing with the count so far
  // leaves that first press out of the result.
  const int presses = Haptics::PlayCount(Haptic::MediumImpact);
  Tap(ScreenShare(0.5f, 0.5f));
  EXPECT_EQ(Haptics::PlayCount(Haptic::MediumImpact), presses);
}

// Here the bird keeps its colliders, so after the five counters it has to meet the ground by
// itself and lose a game already won.
TEST_F(ConsoleTest, TheBirdLeftToFallAfterTheLastColumnFails) {
  ConsolePlayer& bird = Start("GameboyFlappy");
  Touch(bird, "score", 5);
  RunSeconds(4);
  EXPECT_EQ(Outcome(), Result::Lose);
}

TEST_F(ConsoleTest, EveryKnockOfTheCarShowsAndEveryStepPressesTheRightThumb) {
  // The cast holds only because the racing game's player is a Car.
  Car& car = static_cast<Car&>(Start("GameboyRacing"));
  const GameboyHandController& hands = *GameboyHandController::Instance;
  const Vec2 from = ScreenShare(0.5f, 0.5f);
  for (const float swipe : {-200.0f, 200.0f}) {
    // Gives the thumb time to come back up from the press before, which the next line requires.
    RunSeconds(0.7f);
    ASSERT_EQ(hands.rightHand->GetBlendShapeWeight(hands.pushBlendShape), 0);
    Drag(from, from + Vec2(swipe, 0), 0.1f);
    EXPECT_GT(hands.rightHand->GetBlendShapeWeight(hands.pushBlendShape), 0) << swipe;
    EXPECT_EQ(hands.leftHand->GetBlendShapeWeight(hands.pushBlendShape), 0) << swipe;
  }

  Touch(car, "obstacleCounter", Car::kObstaclesToWin);
  for (int knock = 1; knock <= 2; ++knock) {
    Touch(car, "obstacle");
    // Each knock must leave an explosion of its own, so the count of root objects with that name
    // equals the number of knocks, although the failure haptic plays once.
    EXPECT_EQ(std::ranges::count(RootObjects(), "Explosion", &Object::name), knock);
    EXPECT_EQ(car.spriteRenderer->GetTexture(), car.crashedSprite);
  }
  RunSeconds(4);
  EXPECT_EQ(Outcome(), Result::Lose);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Failure), 1);
}

TEST_F(ConsoleTest, OnlyLongSidewaysSwipesSteerAndNeverOffTheRoad) {
  const Object& car = Start("GameboyRacing").object();
  const Vec2 from = ScreenShare(0.5f, 0.5f);
  // The swipes run in order on one car, so each starts where the last one ended. 45 pixels are too
  // few and {30, 120} is mostly upward, so x stays 0.435. {120, 60} steers to 1.32, where {120, 0}
  // finds no further lane, and -200 goes back by one lane only, however long the swipe.
  const std::pair<Vec2, float> swipes[] = {
      {{45, 0}, 0.435f}, {{30, 120}, 0.435f}, {{120, 60}, 1.32f}, {{120, 0}, 1.32f}, {{-200, 0}, 0.435f}};
  for (const auto& [swipe, x] : swipes) {
    Drag(from, from + swipe, 0.1f);
    EXPECT_NEAR(car.Position().x, x, 0.01f) << swipe.x << ", " << swipe.y;
  }
}

}  // namespace
}  // namespace Hometide::Gameboy
