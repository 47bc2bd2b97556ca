/*
 * Runs the hub and its modules over two almost empty scenes and checks UI transitions, coins,
 * audio, ratings and pools. SetUp starts the app with Tessary::Initialize ahead of the first
 * scene, and the tests then reach the modules through Tessary. A test that wants another hub calls
 * Restart, registers its own template as "Tessary" and calls Start, in that order, because
 * initialization takes up the template. Effects play out over frames, so many checks sit shortly
 * before and after the moment when something should change.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "platform/local/local_device.h"
#include "template/audio/audio_module.h"
#include "template/coins/coin_3d.h"
#include "template/coins/tap_to_collect_coins_logic.h"
#include "template/helpers/pointer_event_listener.h"
#include "template/hub/hub_template.h"
#include "template/services/ads_module.h"
#include "template/tessary.h"
#include "template/ui/notch_compensator.h"
#include "template/ui/rate_script.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using enum UIElementType;

class HubTest : public EngineTest {
protected:
  void Start() {
    App().Start(
        {.scenes = {{"Level", [] { NewObject("Camera", {0, 0, -10}).Add<Camera>(); }}, {"NoCamera", [] {}}},
         .beforeFirstScene = {Tessary::Initialize}});
  }

  void SetUp() override { Start(); }

  static UIModule& ui() { return Tessary::UI(); }

  static Object& ObjectOf(UIElementType type) {
    return ui().Views().uiElements.at(type).NavigationHandler()->object();
  }
};

TEST_F(HubTest, ATransitionTakesItsDurationInRealTime) {
  struct Case {
    UIElementType type;
    float duration;
    float lasts;
  };

  // With game time stopped, a transition that ran on scaled time would never end.
  Time::SetScale(0);
  // A fade, and a clip of 0.2 s.
  for (const auto [type, duration, lasts] : {Case{SwipeTutorial, -0.25f, 0.25f},
                                             {SwipeTutorial, 1, 1},
                                             {CalloutText, -5, 0.2f},
                                             {CalloutText, 1, 1}}) {
    ui().Show(type, 0);
    ui().Hide(type, duration);
    // The element counts as hidden from the moment of the call, although its object stays active
    // until the transition is over.
    EXPECT_FALSE(ui().IsVisible(type));
    // Looks 0.05 s before the expected end and, further down, 0.05 s after it. A negative duration
    // gives the fade its length, 0.25 s for -0.25, but leaves the clip at its own 0.2 s even for
    // -5; a positive one sets the length of both.
    RunSeconds(lasts - 0.05f);
    EXPECT_TRUE(ObjectOf(type).IsActiveInHierarchy());
    RunSeconds(0.1f);
    EXPECT_FALSE(ObjectOf(type).IsActive() || ObjectOf(type).Root().IsActive());
  }
}

TEST_F(HubTest, ShowingAgainCancelsThePendingSwitchOffAndACanvasServesAllItsElements) {
  ui().Show(SwipeTutorial);
  ui().Hide(SwipeTutorial);
  // The Hide before it has a switch-off pending, which would otherwise turn off the element that
  // is shown again here.
  ui().Show(SwipeTutorial);
  // The last two arguments make it appear later and leave by itself: it is up after one second and
  // inactive after two.
  ui().Show(Progressbar, -0.25f, 0.5f, 1);
  RunSeconds(1);
  EXPECT_TRUE(ui().IsVisible(Progressbar));
  RunSeconds(1);
  EXPECT_FALSE(ObjectOf(Progressbar).IsActive());
  // The progress bar going off must not take the canvas away from an element that is still
  // showing.
  EXPECT_TRUE(ObjectOf(SwipeTutorial).IsActiveInHierarchy());
  EXPECT_EQ(ObjectOf(SwipeTutorial).Require<CanvasGroup>().alpha, 1);
}

TEST_F(HubTest, ClosingALevelCompletesItsJobsAndTellsOnlyTheFirstSingleton) {
  struct Driver : SingletonBehaviour<Driver> {
    std::function<void()> onClosed;

    void OnLevelClosed() override { onClosed(); }
  };

  int told = 0;
  // Two objects of the same singleton type listen, but the count must end at 1.
  for (int i = 0; i < 2; ++i) NewObject("Driver").Add<Driver>().onClosed = [&] { ++told; };
  ui().Show(Progressbar, -0.25f, 100);
  ui().FadeToScene("NoCamera", -0.25f);
  // Still within the fade of 0.25 s, so the old scene must be active; the longer wait after it
  // covers the change.
  RunSeconds(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Level");
  RunSeconds(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "NoCamera");
  EXPECT_EQ(told, 1);
  // Its appearance was still 100 s away. Closing the level completes that waiting job instead of
  // dropping it.
  EXPECT_TRUE(ui().IsVisible(Progressbar));
  EXPECT_FALSE(Canvas::GraphicAt({270, 480})) << "The fade still takes touches.";

  // Neither of these has a camera to work with now.
  ui().Show(BonusLevelText);
  ui().SpawnCollectedCoins(kZero, 3);
  ui().SetProgress(1, 99);
}

TEST_F(HubTest, TapsHandOutAllCoinsEvenIfNoneAreRequired) {
  // Ten coins do not divide evenly by three taps, so the odd one must be paid out as well. With
  // zero taps required, a single tap hands out all ten.
  for (const auto [requiredClicks, taps] : {std::pair(3, 3), {0, 1}}) {
    ui().SetTotalCoins(0, false);
    TapToCollectCoinsLogic logic{NewObject("Chest"), 10, requiredClicks};
    const RoutineId routine = ui().StartRoutine(logic.Run());
    for (int tap = 0; tap < taps; ++tap) Tap({270, 480});
    EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 2));
    EXPECT_EQ(ui().DisplayedTotalCoins(), 10);
  }
}

TEST_F(HubTest, TheCelebrationSwitchesItselfOff) {
  ui().PlayCelebrationParticles();
  RunSeconds(1);
  EXPECT_TRUE(ui().CelebrationParticlesCamera()->IsRunning());
  RunSeconds(3);
  EXPECT_FALSE(ui().CelebrationParticlesCamera()->IsRunning());
}

TEST_F(HubTest, OverlappingClicksUseTwoSourcesWhichAreThenReused) {
  for (int round = 0; round < 3; ++round) {
    for (int click = 0; click < 2; ++click) Tessary::Audio().PlayButtonClickAudio();
    // Lets both clicks finish, so that the next round finds their sources free. Without reuse, the
    // three rounds would leave six sources.
    RunSeconds(1);
  }
  EXPECT_EQ(FindAll<AudioSource>().size(), 2);
}

TEST_F(HubTest, ABareHubMakesItsOwnModulesAndRemembersTheVersion) {
  EXPECT_EQ(Tessary::Session().previousVersion, "0.0");
  Restart();
  Resources<ObjectTemplate>::Add("Tessary", [](Object& hub) { hub.Add<Tessary>(); });
  Start();
  // The first run stored its version in the data folder, which the restart keeps; before that the
  // fallback was "0.0".
  EXPECT_EQ(Tessary::Session().previousVersion, Application::Version());
  EXPECT_EQ(Tessary::Audio().object().name, "Audio");
  EXPECT_FALSE(Tessary::Instance->uiModule);
  // Has no check of its own: closing a level must simply work while there is no UI module.
  LevelListener::TriggerLevelClosed();
}

TEST_F(HubTest, TheTopBarKeepsClearOfANotch) {
  Screen::Resize({540, 960}, 40);
  RunFrames();
  // The notch of 40 pixels lowers the bar by 80 of its own units, two for each pixel at this
  // width.
  EXPECT_EQ(FindObject("TopBar")->LocalPosition().y, -80);
}

TEST_F(HubTest, TheTopBarFollowsABannerOnlyWhileItsCompensatorIsEnabled) {
  Restart();
  Resources<ObjectTemplate>::Add("Tessary", Hub::BuildFullHub);
  Start();
  RunFrames(2);
  AdsModule& ads = *Tessary::Instance->adsModule;
  Object& bar = *FindObject("TopBar");
  ads.BannerAdVisible = true;
  ads.BannerAdHeightInPixels = 100;
  ads.OnBannerAdVisibilityChanged(true);
  const float belowBanner = bar.LocalPosition().y;
  EXPECT_LT(belowBanner, 0);

  // Disabled, it lets go of the banner; enabled again, it does not take hold of it again.
  bar.Require<NotchCompensator>().SetEnabled(false);
  // A different height, so that a bar still following the banner would give itself away by moving.
  ads.BannerAdHeightInPixels = 200;
  ads.OnBannerAdVisibilityChanged(true);
  bar.Require<NotchCompensator>().SetEnabled(true);
  RunFrames(2);
  ads.OnBannerAdVisibilityChanged(true);
  EXPECT_EQ(bar.LocalPosition().y, belowBanner);
}

TEST_F(HubTest, ThePoolMakesItsCoinsFromTheirTemplate) {
  // Registered before the first coins are spawned, since the pool builds them from this template.
  Resources<ObjectTemplate>::Add(Coin3D::kTemplateName, [](Object& coin) {
    coin.name = "Own coin";
    coin.Add<Coin3D>().scaleTarget = coin.AddChild("Model");
  });
  ui().SpawnCollectedCoins(kZero, 2);
  EXPECT_EQ(FindAll<Coin3D>().size(), 2);
  for (const auto& coin : FindAll<Coin3D>()) EXPECT_EQ(coin->object().name, "Own coin");
}

TEST_F(HubTest, OnlyAStarWhoseWholeNameIsANumberAboveThreeOpensTheStore) {
  struct Store : LocalDevice {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
  };

  Store& store = Device::Install<Store>();
  // Spaces around the number and a plus sign are accepted, but leftover characters as in "4a" or
  // "4.0" rule the name out. The rating canvas closes in either case.
  const std::pair<const char*, bool> stars[] = {{"4", true},  {"5", true},   {" 4 ", true},  {"+4", true},
                                                {"3", false}, {"4a", false}, {"4.0", false}, {"Star", false},
                                                {"", false},  {"-5", false}};
  for (const auto& [name, opens] : stars) {
    const size_t before = store.opened.size();
    ui().ShowRateUS(true);
    RateScript::OnStartClick(NewObject(name));
    EXPECT_EQ(store.opened.size() - before, opens ? 1u : 0u) << name;
    EXPECT_FALSE(ui().Views().rateUsCanvas->IsActive()) << name;
  }
  EXPECT_TRUE(store.opened.front().starts_with("market://details?id=")) << store.opened.front();
}

TEST_F(HubTest, APoolSkipsDestroyedEntriesAndBearsACreationThatGivesNothing) {
  SimplePool<Object> pool(3, [] { return &NewObject("Pooled"); });
  Object* survivor = RootObjects().back();
  for (Object* object : RootObjects()) {
    if (object->name == "Pooled" && object != survivor) object->Destroy();
  }
  RunFrames();
  // The pool was filled with three objects, two of which are gone, so the one left must come out
  // whatever its place.
  EXPECT_EQ(pool.Pop(), survivor);

  // The last callback fails the test if it is ever called, since there is no object to hand to it.
  SimplePool<Object> barren(3, []() -> Object* { return nullptr; }, nullptr, [](Object&) { FAIL(); });
  EXPECT_FALSE(barren.Pop());
}

TEST_F(HubTest, AListenerDisabledDuringAPressSendsOneRelease) {
  Object& canvas = NewObject("Canvas");
  canvas.Add<Canvas>();
  auto& listener = canvas.Add<PointerEventListener>();
  int releases = 0;
  listener.PointerUp += [&](const PointerEvent&) { ++releases; };
  Press({200, 400});
  listener.SetEnabled(false);
  // Enabled again before the finger lifts, so a release could be sent twice, on disabling and on
  // lifting, or be lost. Exactly one is right.
  listener.SetEnabled(true);
  Release();
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace Hometide
