/*
 * Starts the whole app with its own first scene and three level scenes that do nothing but add
 * their name and active level to `played`. Tests serve remote settings, launch, and then end
 * levels through the minigame result calls or by tapping objects found by name. Growth of `played`
 * is the sign that another level has loaded, so it serves both as the clock and as the main
 * result. The other checks read stored settings, logged lines and the state of the UI.
 */
#include "app/content.h"
#include "engine/canvas/canvas.h"
#include "engine/core/per_run.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/debug/debug_options.h"
#include "minigames/kit/level_flow.h"
#include "screens/consent/gdpr_window_controller.h"
#include "shell/game_debug_options.h"
#include "shell/game_master.h"
#include "template/audio/audio_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "tests/game_support/game_test.h"

namespace Hometide {
namespace {

using enum GameType;
using MiniGame::ShowLevelCompleted;
using MiniGame::ShowLevelFailed;
using testing::ElementsAre;

/// The real shell around three empty games, which end when a test says so.
class ShellTest : public GameTest {
protected:
  // On a start where consent is already stored there is no "Accept" to find, so the tap is
  // skipped. Passing false leaves an open consent window alone.
  void Launch(bool accept = true) {
    Content content = GameContent();
    content.scenes.resize(1);
    for (const char* name : {"ShavingScene", "HomeworkGame", "Battery"}) {
      // The lambda outlives the loop, so it copies `name`. The level is read when the scene loads,
      // which gives entries such as "HomeworkGame 1".
      content.scenes.push_back({name, [this, name] {
                                  played.push_back(fmt::format("{} {}", name, GameMaster::GetActiveLevel()));
                                }});
    }
    App().Start(content);
    RunFrames();
    if (accept && FindObject("Accept")) TapObject("Accept");
  }

  void Begin(const std::string& moreConfig = "") {
    // `moreConfig` is glued straight onto the first pair, so it has to begin with a comma. The
    // order 3, 0, 3 stands for Homework, Shaving, Homework.
    ServeRemoteConfig(R"("level_order": "[3,0,3]")" + moreConfig);
    Launch();
    AwaitLevel();
  }

  // Waits for an entry newer than those present at the call, so it must be called before the next
  // level loads; called afterwards, it would run into the limit of RunUntil. The half second that
  // follows is part of the timing other tests count on.
  void AwaitLevel() {
    const size_t before = played.size();
    ASSERT_TRUE(RunUntil([&] { return played.size() > before; }));
    RunSeconds(0.5f);
  }

  void Win() {
    ShowLevelCompleted();
    AwaitLevel();
  }

  std::vector<std::string> played;
};

TEST_F(ShellTest, StartUpWaitsForConsentAndTheNextStartDoesNotAsk) {
  ServeRemoteConfig(R"("level_order": "Battery")");
  Launch(false);
  // Ten seconds without an answer must not start a level.
  RunSeconds(10);
  EXPECT_TRUE(played.empty());
  TapObject("Accept");
  AwaitLevel();
  EXPECT_EQ(Settings::GetInt("cons"), 1);
  EXPECT_EQ(Tessary::UI().CurrentLevelLabel(), "DAY 1");
  EXPECT_TRUE(Tessary::UI().IsVisible(UIElementType::CalloutText));
  EXPECT_EQ(Tessary::UI().PostItLabel(), "Repair Tools");

  // Switched on so that the check after the restart can tell that this choice does not reach the
  // next run.
  Tessary::Audio().SetAudioEnabled(true);
  Restart();
  Launch(false);
  AwaitLevel();
  // Includes the half second added by AwaitLevel, so the level itself loads about 3.3 s into the
  // new run.
  EXPECT_NEAR(Time::RealNow(), 3.8f, 0.1f);
  EXPECT_FALSE(Tessary::Audio().AudioEnabled());
}

TEST_F(ShellTest, GamesTakeTurnsWithTheirOwnCountersAndProgressOutlivesTheRun) {
  Begin();
  // The wins lead through Homework 0, Shaving 0 and Homework 1 to Homework 2: after the third
  // entry the order begins again, and a win raises the counter of its own game alone. The restart
  // then brings Homework 2 back, hence its double entry below.
  for (int i = 0; i < 3; ++i) Win();
  Restart();
  Launch();
  AwaitLevel();
  EXPECT_THAT(played, ElementsAre("HomeworkGame 0", "ShavingScene 0", "HomeworkGame 1", "HomeworkGame 2",
                                  "HomeworkGame 2"));
  EXPECT_EQ(Tessary::UI().CurrentLevelLabel(), "DAY 4");
  EXPECT_EQ(Settings::GetInt("HomeworkLevelManager"), 2);
  EXPECT_EQ(Settings::GetInt("TotalLevelNumber"), 4);
  EXPECT_EQ(Settings::GetInt("RateUsShown"), 1);

  // The level that was left half way is reported once, and can still be won.
  EXPECT_EQ(LoggedCount("game_closed LEVEL FAILED REASON 0"), 1);
  Win();
  // The collected lines belong to the fixture and survive the restart, so the three earlier wins
  // count along with this one.
  EXPECT_EQ(LoggedCount("win LEVEL Complete"), 4);
  EXPECT_EQ(Settings::GetInt("TotalPlayedLevelCount"), 5);
}

TEST_F(ShellTest, RemoteValuesAreCachedOnceAndRubbishFallsBack) {
  Begin(
      R"(, "drag_socksmatch": " 1", "pre_shaving": "no", "level_failedAnim": "Simple", "level_completedAnim": "7", "help_homework": "Study")");
  // A different answer for the second start. The values cached by the first must hold, so neither
  // "21" nor "0" may show up below.
  ServeRemoteConfig(R"("level_order": "21", "drag_socksmatch": "0")");
  Launch();
  AwaitLevel();
  EXPECT_THAT(GameMaster::GameTypes(), ElementsAre(Homework, Shaving, Homework));
  // " 1" counts as on in spite of its space, while "no" is not usable and leaves the preview on.
  EXPECT_TRUE(GameMaster::Flags().HasDragMechanicOnSocksMatching && GameMaster::Flags().PreviewShaving);
  EXPECT_EQ(Tessary::UI().LevelFailedAnimation, UIModule::LevelFailedAnim::Simple);
  EXPECT_EQ(Tessary::UI().LevelCompleteAnimation, UIModule::LevelCompleteAnim::PostIt);
  EXPECT_EQ(Tessary::UI().PostItLabel(), "Study");
}

TEST_F(ShellTest, ACacheThatCannotBeAppliedLeavesTheBuiltInOrder) {
  ServeRemoteConfig(R"("level_order": "[3,0,3]", "drag_socksmatch": "1")");
  Content content = GameContent([] {});
  content.scenes.resize(1);
  App().Start(content);
  RunFrames();
  TapObject("Accept");
  // Without the UI module the result-screen settings cannot be applied.
  const Handle<UIModule> ui = std::exchange(Tessary::Instance->uiModule, {});
  RunSeconds(6);
  Tessary::Instance->uiModule = ui;
  ExpectError("ERROR - remote config data is corrupt");
  // The flag reads as it was served, yet the served order of three entries is not in force: the
  // list still has its 32.
  EXPECT_TRUE(GameMaster::Flags().HasDragMechanicOnSocksMatching);
  ASSERT_EQ(GameMaster::GameTypes().size(), 32u);
  EXPECT_EQ(GameMaster::GameTypes().front(), HairKnitting);
}

TEST_F(ShellTest, TheOrderKeepsOnlyValidEntriesAndSkipsScenesThatTheBuildLacks) {
  ServeRemoteConfig(R"("level_order": "Dart, x,40, Shaving ,-1")");
  Launch();
  AwaitLevel();
  // Names are accepted with spaces around them, while "x", 40 and -1 are dropped. Dart stays in
  // the list although Launch adds no scene for it, so play begins with Shaving at index 1.
  EXPECT_THAT(GameMaster::GameTypes(), ElementsAre(Dart, Shaving));
  EXPECT_THAT(played, ElementsAre("ShavingScene 0"));
  EXPECT_EQ(Settings::GetInt("LastGameIndex"), 1);

  // Neither game has a scene now, so the search for a playable level finds nothing. Both errors
  // must be claimed, or the fixture fails the test.
  GameMaster::GameTypes() = {Dart, Jigsaw};
  GameMaster::LevelRestarted();
  ExpectError("isn't added to Build Settings");
  ExpectError("No scene of the level order");
}

TEST_F(ShellTest, OnlyTheFirstResultCountsAndItCannotWinTheNextLevel) {
  // Whenever Next is pressed, the card's own call must not reach the level that follows.
  Begin();
  for (const float pressAfter : {0.4f, 1.45f, 1.6f, 1.9f}) {
    const int progress = GameMaster::GetProgress();
    ShowLevelCompleted();
    // The level already has its result, so this second one must not open the failure menu.
    ShowLevelFailed();
    EXPECT_FALSE(Tessary::UI().IsVisible(UIElementType::LevelFailedMenu));
    RunSeconds(pressAfter);
    TapObject("Next");
    RunSeconds(5);
    // One more, whatever the moment of the press. Two more would mean that the delayed call of the
    // card had also completed the level that followed.
    EXPECT_EQ(GameMaster::GetProgress(), progress + 1) << pressAfter;
    if (FindObject("No")) TapObject("No");
    RunSeconds(1);
  }
}

TEST_F(ShellTest, RestartingKeepsTheLevelFromTheTopBarAndFromTheSimplePanel) {
  Begin(R"(, "level_failedAnim": "0")");
  TapObject("TopRestart");
  AwaitLevel();
  ShowLevelFailed();
  // Long enough to show that this panel waits for its button, where the advanced one moves on
  // after a few seconds.
  RunSeconds(20);
  TapObject("Restart");
  AwaitLevel();
  EXPECT_THAT(played, ElementsAre("HomeworkGame 0", "HomeworkGame 0", "HomeworkGame 0"));
  EXPECT_EQ(LoggedCount("restart_button LEVEL FAILED"), 2);
  EXPECT_EQ(LoggedCount("game_closed"), 0);
}

TEST_F(ShellTest, TheAdvancedPanelRetriesAfterAnAdvertisementOrMovesOnByItself) {
  Begin();
  ShowLevelFailed();
  RunSeconds(4);
  TapObject("Retry");
  AwaitLevel();
  // A retry goes on with the same level and does not log another start.
  EXPECT_EQ(LoggedCount("LEVEL STARTED"), 1);

  ShowLevelFailed();
  RunSeconds(5.5f);
  // After 5.5 s the countdown has not yet given the level up. Left alone, it then moves on to
  // Shaving and logs the loss as a completed level.
  EXPECT_EQ(GameMaster::GetProgress(), 0);
  AwaitLevel();
  EXPECT_THAT(played, ElementsAre("HomeworkGame 0", "HomeworkGame 0", "ShavingScene 0"));
  EXPECT_EQ(LoggedCount("lose LEVEL Complete REASON 1"), 1);
  EXPECT_EQ(Settings::GetInt("TotalPlayedLevelCount"), 2);
}

TEST_F(ShellTest, ACountdownOfNoLengthEndsAtOnce) {
  Begin(R"(, "fail_v2_timer": "-3")");
  ShowLevelFailed();
  // Far less than the 5.5 s that the usual countdown outlasts, so the move must come from the
  // negative length being treated as already over.
  RunSeconds(1.2f);
  EXPECT_EQ(GameMaster::GetProgress(), 1);
}

TEST_F(ShellTest, AWatchedSkipCompletesTheLevel) {
  Begin();
  TapObject("TopSkip");
  AwaitLevel();
  EXPECT_EQ(played.back(), "ShavingScene 0");
  EXPECT_EQ(LoggedCount("skip LEVEL Complete"), 1);

  // The skip holds back a restart pressed with it, but not the first one of the next level.
  TapObject("TopRestart");
  AwaitLevel();
  EXPECT_THAT(played, ElementsAre("HomeworkGame 0", "ShavingScene 0", "ShavingScene 0"));
  EXPECT_EQ(LoggedCount("restart_button LEVEL FAILED"), 1);
}

TEST_F(ShellTest, TheConsentWindowPausesPlayOnlyWhileItIsOpen) {
  Begin();
  for (const float readFor : {0.05f, 1.0f}) {
    TapObject("Settings");
    RunSeconds(0.4f);
    TapObject("Privacy");
    RunSeconds(readFor);
    // After 0.05 s, which is three frames, the pause has not set in; after a second it has.
    // Accepting that early must not let the pause arrive later and leave the game stopped, which
    // the check of the scale further down would notice.
    EXPECT_EQ(Time::Scale(), readFor < 0.2f ? 1 : 0);
    TapObject("Accept");
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindObject("GDPRBackground") || FindFirst<GDPRWindowController>());
  }
}

TEST_F(ShellTest, DeveloperOptionsJumpToALevelAndHideTheUi) {
  Begin();
  GameDebugOptions& options = PerRun<GameDebugOptions>();
  options.TargetMinigame = Battery;
  // Indices outside the levels of the game are brought back into range: 8 plays level 2 and -2
  // plays level 0.
  for (const int level : {8, -2}) {
    options.TargetMinigameLevelIndex = level;
    DebugOptions::Category("Game").Press("Load mini-game");
    AwaitLevel();
  }
  EXPECT_THAT(played, ElementsAre("HomeworkGame 0", "Battery 2", "Battery 0"));

  const Canvas& topBar = FindObject("TopUIElementsCanvas")->Require<Canvas>();
  options.HideUI();
  EXPECT_FALSE(topBar.IsEnabled());
  options.ShowUI();
  EXPECT_TRUE(topBar.IsEnabled());
}

TEST_F(ShellTest, ALevelIndexOutsideTheListMeansTheFirstLevel) {
  for (const int forced : {-5, 99}) {
    GameMaster::SetForceLevelIndex(forced);
    EXPECT_EQ(MiniGame::ChooseLevelIndex(3), 0);
  }
  // The first index past a list of three, to test the boundary itself.
  GameMaster::SetForceLevelIndex(3);
  EXPECT_EQ(MiniGame::ChooseLevelIndex(3), 0);
  ExpectError("holds 3 of its");
  // An empty list has no first level to fall back on, so the call throws.
  EXPECT_THROW(MiniGame::ChooseLevelIndex(0), std::logic_error);
}

TEST_F(ShellTest, TheRegistryNamesScenesAndGames) {
  EXPECT_EQ(LevelRegistry().at(WaterRings).GetScene(3), "WaterRings3");
  EXPECT_EQ(LevelRegistry().at(HairPaintingBottom).GetScene(0), "HairPainting");
  // Turning the flag off changes the scene name for the same game and index.
  GameMaster::Flags().TressoraPluginSupported = false;
  EXPECT_EQ(LevelRegistry().at(HairPaintingBottom).GetScene(0), "AndroidHairDipDye");
  EXPECT_EQ(GameMaster::GetGameName(MakeItPerfect), "make_it_perfect");
}

}  // namespace
}  // namespace Hometide
