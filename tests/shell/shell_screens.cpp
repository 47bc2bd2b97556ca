/*
 * Lists the game's shell screens for playtesting: the splash, the consent window in several
 * languages, and the hub's menus and results over a running level. Consent entries build on
 * OpenSplash and then show the window. Hub entries go through OverALevel, which loads a level,
 * lets it settle and only then hands the UI module to the entry's opener.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "screens/consent/user_consent_manager.h"
#include "shell/startup_scene.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

using enum UIElementType;
using Playtest::ScreenEntry;

// Consent is set before the scene is built, and the window is then hidden so that the splash
// stands alone. FindObject's result is used unchecked, so the scene must contain "GDPRWindow".
void OpenSplash() {
  UserConsentManager::Instance().SetConsent();
  BuildWhole([] { BuildStartupScene([] {}); });
  FindObject("GDPRWindow")->SetActive(false);
}

// The language is captured by value, as the entry outlives the reference passed in.
ScreenEntry Consent(const std::string& language) {
  return {"consent_" + language,
          [language] {
            OpenSplash();
            UserConsentManager::Instance().ShowGdprWithoutConsentWithLanguage(language);
          },
          0.5f, true};
}

/// A screen of the hub, over the dishwasher's first level.
ScreenEntry OverALevel(const std::string& name, std::function<void(UIModule&)> open, float seconds = 0.8f) {
  // `seconds` counts from the opening of the screen, not from the loading of the level: the
  // default gives 2.5 + 0.8 = 3.3.
  constexpr float kSettled = 2.5f;
  return {name,
          [open] {
            Scenes::Load("DishwasherGame");
            Tessary::UI().After(kSettled, [open] {
              Tessary::UI().SetPostItLabel("Organize The Dishwasher");
              open(Tessary::UI());
            });
          },
          kSettled + seconds, true};
}

// The style is set before Show, which is told only the element's type. Unlike Failed, this also
// starts the celebration particles.
auto Completed(UIModule::LevelCompleteAnim style) {
  return [style](UIModule& ui) {
    ui.LevelCompleteAnimation = style;
    ui.PlayCelebrationParticles();
    ui.Show(LevelCompletedMenu);
  };
}

auto Failed(UIModule::LevelFailedAnim style) {
  return [style](UIModule& ui) {
    ui.LevelFailedAnimation = style;
    ui.Show(LevelFailedMenu);
  };
}

// Shows the elements first and then gives them fixed values.
void ShowHud(UIModule& ui) {
  for (const auto type : {TotalCoinsText, Progressbar, FeverSlider, FeverFeedback, LevelPassedText,
                          BonusLevelText, TapToDoStuffTutorial, LoadingBar3})
    ui.Show(type);
  ui.SetTotalCoins(120, false);
  ui.SetProgress(3, 2);
  ui.SetFeverProgress(0.6f);
}

// Entries may share an opener and differ in time alone: "result_post_it" stands at 3.3 seconds and
// "result_post_it_curl" at 3.88, later in the same animation.
const Playtest::ScreenList kScreens{
    {"splash", OpenSplash, 1, true},
    Consent("en"),
    Consent("ar"),
    Consent("iw"),
    Consent("hi"),
    Consent("th"),
    OverALevel("hub_settings", [](UIModule& ui) { ui.Views().settingsButton->onClick(); }),
    OverALevel("hub_callout",
               [](UIModule& ui) {
                 for (const auto type : {CalloutText, SwipeTutorial}) ui.Show(type);
               }),
    OverALevel("hub_hud", ShowHud),
    OverALevel("hub_dialog", [](UIModule& ui) { ui.ShowDialog("Start again?", nullptr); }),
    OverALevel("hub_rate_us", [](UIModule& ui) { ui.ShowRateUS(true); }),
    OverALevel("result_post_it", Completed(UIModule::LevelCompleteAnim::PostIt)),
    OverALevel("result_post_it_curl", Completed(UIModule::LevelCompleteAnim::PostIt), 1.38f),
    OverALevel("result_text", Completed(UIModule::LevelCompleteAnim::LevelCompleteText)),
    OverALevel("result_failed_simple", Failed(UIModule::LevelFailedAnim::Simple)),
    OverALevel("result_failed_advanced", Failed(UIModule::LevelFailedAnim::Advanced), 2),
};

}  // namespace
}  // namespace Hometide
