/*
 * Checks how several fingers become one pointer, and that touch recordings survive a round trip
 * through text.
 */
#include "engine/input/touch_recording.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ThePointerIsTheFirstFingerUntilItLifts) {
  Press({10, 10});
  EXPECT_TRUE(Input::Pressed());
  Press({300, 300}, 1);
  EXPECT_FALSE(Input::Pressed());
  EXPECT_EQ(Input::Touches().size(), 2);

  Release();
  EXPECT_TRUE(Input::Released());
  // The second finger is still down and moving, yet it does not take over: the pointer stays at
  // (10, 10).
  MoveTo({200, 200}, 0.1f, 1);
  EXPECT_FALSE(Input::Held() || Input::Released());
  EXPECT_EQ(Input::Position(), Vec2(10, 10));
}

TEST(TouchRecordingTest, TextKeepsPositionsExactlyAndRubbishIsRefused) {
  // These fractions come back equal only if the text carries full float precision.
  const std::vector<Finger> two{{0, {1.0f / 3, 959.99994f}}, {1, {5, 6}}};
  TouchRecording recording;
  recording.Add(5, two);
  recording.Add(9, {});
  const auto read = TouchRecording::FromText(recording.ToText());
  ASSERT_TRUE(read);
  // An entry holds until the next one: the fingers added at 5 are there at 8 and gone at 9.
  EXPECT_TRUE(read->At(4).empty() && read->At(9).empty());
  EXPECT_EQ(read->At(8), two);
  for (const char* text : {"five", "5 0 1", "5 0 1 y"}) EXPECT_FALSE(TouchRecording::FromText(text)) << text;
}

}  // namespace
}  // namespace Hometide
