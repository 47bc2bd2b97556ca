/*
 * Lists the consent screens as playtest entries, each able to open its screen without the real
 * flow. An entry lays a mint backdrop on a canvas named "Game", instantiates the GDPR canvas over
 * it, and then runs its opener on the GDPRUI instance. Most openers are plain GDPRUI members;
 * Withdraw and TickTwo also act on the screen, to reach a state that activation alone does not
 * give.
 */
#include "screens/privacy/gdpr_ui.h"
#include "screens/privacy/question_screens.h"
#include "screens/privacy/refusal_screens.h"
#include "screens/privacy/settings_screens.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

/// Opens once the scene has been built, as in the game.
Playtest::ScreenEntry Entry(std::string name, std::function<void(GDPRUI&)> open) {
  // `open` is copied into both lambdas, because they run after Entry has returned.
  return {"privacy_" + name, [open] {
            Art::Ui::AddShade(Art::Ui::AddCanvas("Game"), Art::kMint);
            Instantiate(BuildGDPRCanvas).Require<GDPRUI>().After(0, [open] { open(GDPRUI::Instance()); });
          }};
}

// Clicks the link at the position where the label has laid it out. value() throws if the text has
// no "withdraw" link.
void Withdraw(GDPRUI& screens) {
  auto& panel = screens.Activate<UISettingsPanelGDPROn>();
  panel.OnPointerClick(
      {.position = panel.object().FindDeep("Description")->Require<Label>().FindLink("withdraw").value()});
}

// Leaves the "Ads" toggle as the screen sets it.
void TickTwo(GDPRUI& screens) {
  const Object& screen = screens.Activate<UIInitialGDPR>().object();
  for (const char* name : {"Privacy", "Age"}) screen.FindDeep(name)->Require<Toggle>().SetOn(true);
}

const Playtest::ScreenList kScreens{Entry("initial", TickTwo),
                                    Entry("learn_more", &GDPRUI::Activate<UILearnMoreGDPR>),
                                    Entry("first_consent", &GDPRUI::Activate<UIFirstConsentGDPR>),
                                    Entry("warning", &GDPRUI::Activate<UIWarningGDPR>),
                                    Entry("did_not_share", &GDPRUI::Activate<UIDidNotSharePanelGDPR>),
                                    Entry("settings_off", &GDPRUI::ActivateSettingsPanel),
                                    Entry("settings_on", &GDPRUI::Activate<UISettingsPanelGDPROn>),
                                    Entry("settings_withdraw", Withdraw),
                                    Entry("delete", &GDPRUI::ActivateDeleteScreen),
                                    Entry("support_banner", &GDPRUI::ActivateSupportBanner)};

}  // namespace
}  // namespace Hometide
