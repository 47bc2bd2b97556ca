/*
 * Takes a refusal through two confirmations, with a way back to the settings on each. `GDPRUI`
 * writes `AdConsentGiven` when it shows a screen, and it is read when the player confirms. With
 * false the warning leads to the last screen, which gives the answer and then brings up the
 * support banner; with true the warning gives consent itself and closes.
 */
#include "screens/privacy/refusal_screens.h"

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "kit/consent/gdpr.h"
#include "screens/privacy/gdpr_ui.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr float kCardHeight = 1000;

}  // namespace

// Sized for a card of 1000: the description ends at 580, the upper button spans 617 to 773 and the
// lower one 792 to 948.
void ConfirmationScreen::AddChoice(Object& card, std::string description, std::string back,
                                   std::string confirm) {
  AddDescription(card, std::move(description), 310);
  AddMainButton(card, "Back", std::move(back), 305)
      .onClick.Add(&GDPRUI::Instance(), &GDPRUI::ActivateSettingsPanel);
  // Bound to the base's virtual method, so a press runs the step of the subclass.
  AddMainButton(card, "Confirm", std::move(confirm), 130, kViolet)
      .onClick.Add(this, &ConfirmationScreen::OnAcceptButtonClicked);
}

void UIWarningGDPR::Build(const Localization& texts) {
  AddChoice(
      AddPanel(kCardHeight, Emoji("🤔"), kPeach, Or(texts.warning_title(), "Are you sure?")),
      Or(texts.warning_desc(),
         "Ads keep this game free. Without your permission you will see just as many, but they will not be "
         "chosen for you."),
      Or(texts.warning_accept_button(), "Back to settings"), Or(texts.warning_confirm(), "I understand"));
}

void UIWarningGDPR::OnAcceptButtonClicked() {
  // No answer is given on this path yet. A player who turns back on the next screen leaves the
  // session's answer as it was.
  if (!AdConsentGiven) return GDPRUI::Instance().ActivateLastScreen(false);
  GDPRUI::Instance().DeactivateAllScreens();
  Wexa::GDPR::Instance().GiveConsent(true);
}

void UIDidNotSharePanelGDPR::Build(const Localization& texts) {
  AddChoice(
      AddPanel(kCardHeight, Emoji("🔒"), kSage, Or(texts.warning_result_title(), "It stays with you")),
      Or(texts.warning_result_desc(),
         "We will not share your data for advertising. You can change this in the privacy settings whenever "
         "you like."),
      Or(texts.warning_result_accept_button(), "Back to settings"),
      Or(texts.warning_result_confirm(), "Confirm"));
}

void UIDidNotSharePanelGDPR::OnAcceptButtonClicked() {
  Wexa::GDPR::Instance().GiveConsent(AdConsentGiven);
  GDPRUI::Instance().DeactivateAllScreens();
  GDPRUI::Instance().ActivateSupportBanner();
}

void UISupportBannerGDPR::Build(const Localization& texts) {
  const Banner banner =
      AddBanner(object(), Emoji("💖"), Or(texts.banner_desc(), "Support us by allowing data sharing"));
  banner.settings.onClick.Add(this, &UISupportBannerGDPR::OnPrivacyButtonClicked);
  banner.close.onClick.Add(this, &UISupportBannerGDPR::OnCloseButtonClicked);
}

void UISupportBannerGDPR::OnPrivacyButtonClicked() const {
  // The banner has to hide itself, because opening a screen only switches off the current one, and
  // the banner is never that.
  object().SetActive(false);
  GDPRUI::Instance().ActivateSettingsPanel();
}

}  // namespace Hometide
