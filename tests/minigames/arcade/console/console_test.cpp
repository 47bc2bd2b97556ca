#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "minigames/arcade/flappy/movement.h"
#include "minigames/arcade/racer/car.h"
#include "minigames/arcade/runner/player_controller.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Gameboy {
namespace {

class ConsoleTest : public GameTest {
protected:
  ConsolePlayer& Start(const std::string& game) {
    StartLevel(game);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    Tap(ScreenShare(0.5f, 0.5f));
    EXPECT_EQ(Time::Scale(), 1);
    return *FindAll<ConsolePlayer>().at(0);
  }

  static void Touch(ConsolePlayer& player, const char* tag, int times = 1) {
    auto& collider = NewObject("Far", kDown * 99.0f).SetTag(tag).Add<BoxCollider2D>();
    for (int i = 0; i < times; ++i) player.OnTriggerEnter(collider);
  }
};

struct Game {
  const char* name;
  const char* counterTag;
  int counts;
};

class ConsoleResultTest : public ConsoleTest, public testing::WithParamInterface<Game> {};

TEST_P(ConsoleResultTest, ACrashAfterTheLastCounterStillWins) {
  ConsolePlayer& player = Start(GetParam().name);
  Touch(player, GetParam().counterTag, GetParam().counts);
  Touch(player, "obstacle");
  RunSeconds(5);
  EXPECT_EQ(Outcome(), Result::Win);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Failure), 0);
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

TEST_F(ConsoleTest, TheCrashedBirdFallsBeakFirst) {
  ConsolePlayer& bird = Start("GameboyFlappy");
  Touch(bird, "obstacle");
  RunSeconds(0.68f);
  EXPECT_NEAR(bird.object().EulerAngles().z, 330, 0.01f);
}

TEST_F(ConsoleTest, TheRunnerCannotJumpInTheAir) {
  Start("GameboyTrex");
  RunSeconds(0.25f);
  const int presses = Haptics::PlayCount(Haptic::MediumImpact);
  Tap(ScreenShare(0.5f, 0.5f));
  EXPECT_EQ(Haptics::PlayCount(Haptic::MediumImpact), presses);
}

TEST_F(ConsoleTest, OnlyLongSidewaysSwipesSteerAndNeverOffTheRoad) {
  const Object& car = Start("GameboyRacing").object();
  const Vec2 from = ScreenShare(0.5f, 0.5f);
  const std::pair<Vec2, float> swipes[] = {
      {{45, 0}, 0.435f}, {{30, 120}, 0.435f}, {{120, 60}, 1.32f}, {{120, 0}, 1.32f}, {{-200, 0}, 0.435f}};
  for (const auto& [swipe, x] : swipes) {
    Drag(from, from + swipe, 0.1f);
    EXPECT_NEAR(car.Position().x, x, 0.01f) << swipe.x << ", " << swipe.y;
  }
}

}  // namespace
}  // namespace Hometide::Gameboy
