/*
 * Keeps the privacy screens on one canvas that outlives scene changes, and brings each up on
 * demand. Showing a screen switches off the one in `_current`, then reuses the child of the wanted
 * class or creates it. The kit's hooks ask for the first question and the support banner.
 */
#include "screens/privacy/gdpr_ui.h"

#include "kit/consent/gdpr.h"
#include "kit/hooks.h"
#include "screens/privacy/question_screens.h"
#include "screens/privacy/refusal_screens.h"
#include "screens/privacy/settings_screens.h"

namespace Hometide {
namespace {

// Above the 900 of the rating panel, so a privacy screen covers it.
constexpr int kSortOrder = 920;

}  // namespace

void GDPRUI::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
  object().Add<RectTransform>().Stretch();
  object().Add<Canvas>(kSortOrder);
  Wexa::Hooks::Instance().consentQuestionNeeded.Add(this, &GDPRUI::ActivateFirstConsentScreen);
  Wexa::Hooks::Instance().supportBannerNeeded.Add(this, &GDPRUI::ActivateSupportBanner);
}

void GDPRUI::DeactivateAllScreens() {
  if (_current) _current->SetActive(false);
}

void GDPRUI::ActivateInitialScreen() { Activate<UIInitialGDPR>(); }

// Screens are reused, so the choice is written at each showing; otherwise that of an earlier visit
// would remain.
void GDPRUI::ActivateWarningScreen(bool adOption) { Activate<UIWarningGDPR>().AdConsentGiven = adOption; }

void GDPRUI::ActivateLastScreen(bool adConsent) {
  Activate<UIDidNotSharePanelGDPR>().AdConsentGiven = adConsent;
}

void GDPRUI::ActivateSettingsPanel() {
  // A session without an answer counts as not sharing and gets the other panel.
  if (const auto& result = Wexa::GDPR::Instance().SessionConsentResult; result && result->AdsConsent) {
    Activate<UISettingsPanelGDPROn>();
  } else {
    Activate<UISettingsPanelGDPR>();
  }
}

void GDPRUI::ActivateDeleteScreen() { Activate<UIDeleteGDPR>(); }

void GDPRUI::ActivateSupportBanner() { Show<UISupportBannerGDPR>(); }

void BuildGDPRCanvas(Object& object) {
  object.name = "GDPRCanvas";
  object.Add<GDPRUI>();
}

}  // namespace Hometide
