/*
 * Covers the rule for when a shave is done, the razor's limits on a real face, and the frame
 * counter's average.
 */
#include "minigames/arcade/shaving/frame_rate.h"
#include "minigames/arcade/shaving/level_manager.h"
#include "minigames/arcade/shaving/razor_controller.h"
#include "tests/game_support/game_test.h"

namespace Hometide::ShavingGame {
namespace {

using ShavingTest = GameTest;

TEST_F(ShavingTest, CompletesAtFourPercentWithTiesToEven) {
  // The share left is rounded to a whole percent: 9 of 200 is 4.5, which goes to the even 4 and
  // passes, while 10 of 200 is 5 and fails.
  for (const auto& [total, mostLeft] : {std::pair{100, 4}, {200, 9}, {50, 2}}) {
    EXPECT_TRUE(LevelManager::IsShaved(mostLeft, total)) << total;
    EXPECT_FALSE(LevelManager::IsShaved(mostLeft + 1, total)) << total;
  }
  EXPECT_TRUE(LevelManager::IsShaved(0, 0));
}

TEST_F(ShavingTest, TheBladeComesDownLateStaysBelowTheEyesAndSparesTheStyle) {
  StartLevel("Shaving", 1);
  const Handle<RazorController> razor = FindAll<RazorController>().at(0);
  const CorrectBeardModel& beard = LevelManager::Instance->currentBeardModel;
  const size_t toCut = beard.TotalCuttingBeardList.size();

  Press(razor->crosshair->ScreenCenter());
  MoveTo(ScreenShare(0.7f, 0.42f), 0.15f);
  EXPECT_FALSE(razor->IsOnFace());
  MoveTo(ScreenShare(0.3f, 0.42f), 1);
  MoveTo(ScreenShare(0.5f, 0.9f), 1);
  EXPECT_TRUE(razor->IsOnFace());
  EXPECT_LT(razor->crosshair->ScreenCenter().y, ScreenShare(0, 0.6f).y);

  EXPECT_LT(beard.TotalCuttingBeardList.size(), toCut);
  // Each lock still there is either part of the style or yet to be cut. Had the razor taken one of
  // the style, the sum would be too high.
  EXPECT_EQ(FindAll<BeardState>().size(), beard.BeardIndexs.size() + beard.TotalCuttingBeardList.size());
}

TEST_F(ShavingTest, TheFrameRateSkipsFramesOfNoLengthAndForgetsOldOnes) {
  auto& counter = NewObject("Counter").Add<FPSCounter>();
  counter.frameRange = 2;
  counter.AddFrame(0);
  EXPECT_EQ(counter.AverageFPS(), 0);
  for (const float seconds : {1.0f, 0.125f, 0.0f, 0.25f}) counter.AddFrame(seconds);
  // Only the last two frames that have a length count: 0.125 s gives 8 and 0.25 s gives 4, so the
  // mean of the rates is 6.
  EXPECT_EQ(counter.AverageFPS(), 6);
}

}  // namespace
}  // namespace Hometide::ShavingGame
