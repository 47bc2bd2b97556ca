/*
 * Drives the debug panel through simulated taps and the F1 key, and judges it by its state, by the
 * callbacks of its entries and by the pixels it draws. The tap positions are fixed screen points,
 * so they depend on the panel's layout. Entries are registered before the panel is opened.
 */
#include "engine/debug/debug_panel.h"

#include "engine/debug/debug_options.h"
#include "engine/render/frame.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

constexpr Vec2 kCorner{15, 15};
constexpr Vec2 kConsoleTab{270, 930};
constexpr Vec2 kCloseButton{450, 930};

class DebugPanelTest : public EngineTest {
protected:
  DebugPanelTest() { DebugPanel::Install(); }

  void PressF1() {
    input.keys = {Key::F1};
    RunFrames(3);
  }

  /// A point on an entry of the first category.
  static Vec2 Row(int index, float x = 30) { return {x, 816 - 52.0f * static_cast<float>(index)}; }

  void TapAndPause(Vec2 position, float seconds = 0.1f) {
    Tap(position);
    RunSeconds(seconds);
  }
};

TEST_F(DebugPanelTest, OnlyThreeQuickTapsInTheCornerOrTheKeyOpenIt) {
  for (const Vec2 place : {Vec2(15, 945), Vec2(525, 945), Vec2(525, 15), Vec2(80, 80)}) {
    for (int tap = 0; tap < 4; ++tap) TapAndPause(place);
  }
  // Two taps in the corner followed by one elsewhere do not make three.
  for (const Vec2 place : {kCorner, kCorner, Vec2(200, 200)}) TapAndPause(place);
  // With 0.7 seconds between them even four corner taps are too slow, while the 0.1 seconds used
  // below is quick enough.
  for (int tap = 0; tap < 4; ++tap) TapAndPause(kCorner, 0.7f);
  EXPECT_FALSE(DebugPanel::IsOpen());

  for (int tap = 0; tap < 3; ++tap) TapAndPause(kCorner);
  EXPECT_TRUE(DebugPanel::IsOpen());
  PressF1();
  EXPECT_FALSE(DebugPanel::IsOpen());
}

TEST_F(DebugPanelTest, ItsControlsAnswerTapsThatTheGameNeverSees) {
  int gamePresses = 0;
  // Counts the presses that get past the panel to game code in the pointer phase.
  AtPhase(Phase::Pointer, [&] { gamePresses += Input::Pressed(); });
  bool hair = false;
  int level = 4;
  int game = 0;
  DebugOptions::Category("Game")
      .AddButton("Break", [] { throw std::runtime_error("It broke."); })
      .AddToggle(
          "Hair", [&] { return hair; }, [&](bool on) { hair = on; })
      .AddNumber(
          "Level", [&] { return level; }, [&](int value) { level = value; })
      .AddChoice("Game", {"Darts", "Socks"}, [&] { return game; }, [&](int index) { game = index; });

  PressF1();
  // Taps the left part of each entry in turn: the button throws, Hair turns on, Level drops from 4
  // to 3, and Game opens its list.
  for (int row = 0; row < 4; ++row) TapAndPause(Row(row));
  // Lands on the second choice in the opened list, Socks, which sets game to 1.
  TapAndPause(Row(3) - Vec2(0, 66));
  ExpectError("It broke.");
  EXPECT_TRUE(hair);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(game, 1);

  TapAndPause(kCloseButton);
  EXPECT_EQ(gamePresses, 0);
  // The same point that toggled Hair now reaches the game, and Hair stays as it was.
  TapAndPause(Row(1));
  EXPECT_EQ(gamePresses, 1);
  EXPECT_TRUE(hair);
}

TEST_F(DebugPanelTest, TheConsoleDrawsWhatWasLoggedWhileItWasClosed) {
  const auto redPixels = [] {
    return std::ranges::count_if(CaptureFrame().pixels,
                                 [](Pixel pixel) { return pixel.r > 200 && pixel.g < 140; });
  };
  LogError("A 100%s bad thing happened.");
  ExpectError("bad thing");
  PressF1();
  // The error must not show on the page that opens first; the console tab has to be tapped before
  // red text appears.
  EXPECT_EQ(redPixels(), 0);
  TapAndPause(kConsoleTab);
  EXPECT_GT(redPixels(), 100);
  PressF1();
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(DebugPanelTest, ADragBesideTheControlsScrollsALongPage) {
  int pressed = -1;
  // Copies i, since each button must keep its own number after the loop moves on.
  for (int i = 0; i < 40; ++i)
    DebugOptions::Category("Ads").AddButton(std::to_string(i), [&, i] { pressed = i; });
  PressF1();
  // The drag covers ten entries of 52 units, 520 in all, so entry 10 ends up where entry 0 was. At
  // x 450 it starts beside the buttons and presses none.
  Press(Row(12, 450));
  MoveTo(Row(2, 450));
  Release();
  TapAndPause(Row(0));
  EXPECT_EQ(pressed, 10);
}

}  // namespace
}  // namespace Hometide
