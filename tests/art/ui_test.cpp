/*
 * Taps a switch and sets progress marks, then lets time run until their animations have settled
 * and checks where the parts came to rest.
 */
#include "art/ui/progress_marks.h"
#include "tests/support/engine_test.h"

namespace Hometide::Art::Ui {
namespace {

using UiSkinTest = EngineTest;

TEST_F(UiSkinTest, ASwitchSlidesWhenTapped) {
  const Toggle& toggle = AddSwitch(AddCanvas("Settings"), "Sound", {.size = {200, 100}}, false);
  const Object& knob = *toggle.object().Find("Knob");
  // Off and on lie at -50 and 50, a quarter of the 200 width either side of the middle.
  EXPECT_EQ(knob.LocalPosition().x, -50);
  Tap(knob.Require<RectTransform>().ScreenCenter());
  RunSeconds(0.3f);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(knob.LocalPosition().x, 50);
}

TEST_F(UiSkinTest, AProgressMarkReplacesTheOneBefore) {
  ProgressMarks& marks = AddProgressMarks(AddCanvas("Hud"), "Marks", {.size = {1, 100}}, 2);
  marks.Set(1, ProgressMarks::Mark::Cross);
  // No frame runs between the calls, so the tick replaces a cross that has had no time to animate.
  marks.Set(1, ProgressMarks::Mark::Tick);
  marks.Set(2, ProgressMarks::Mark::Cross);
  RunSeconds(0.5f);
  Object& socket = marks.object().Child(1);
  EXPECT_FALSE(socket.Find("Cross")->IsActive());
  EXPECT_TRUE(socket.Find("Tick")->IsActive());
  EXPECT_THAT(socket.Find("Tick")->LocalScale(), IsNear(kOne));
}

}  // namespace
}  // namespace Hometide::Art::Ui
