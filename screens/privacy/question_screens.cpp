/*
 * Asks for consent and turns the ticks into an answer or a detour. Where all that a screen wants
 * is ticked, it gives the kit a consent of true itself. A refusal is not recorded here but goes to
 * the warning screen, which takes it further. The screen about data use gives no answer: it leads
 * to the initial question or closes. All moves between screens go through `GDPRUI`.
 */
#include "screens/privacy/question_screens.h"

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "kit/consent/gdpr.h"
#include "screens/privacy/gdpr_ui.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

/// The strips of a list, counted from the top one.
Spot Row(float first, int index) { return FromTop(first + 170 * static_cast<float>(index), {840, 150}); }

// With a width of 840 the text is 650 wide and starts 160 from the left, 32 beyond the end of the
// icon at 128. Its right margin is 30.
void AddFactRow(Object& card, Spot spot, const std::string& emoji, std::string text) {
  Object& row = AddPicture(card, "Row", RoundedRect(40), spot).object();
  AddPicture(row, "Icon", Emoji(emoji), {{80, 0}, {96, 96}, Anchor::kLeft});
  AddText(row, "Text", std::move(text), {{65, 0}, spot.size - Vec2(190, 20)}, 40).style.align =
      TextAlign::Start;
}

}  // namespace

void UIInitialGDPR::Build(const Localization& texts) {
  Object& card = AddPanel(1280, Emoji("🏡"), kMint,
                          WithGameName(Or(texts.initial_text_title(), "Welcome to [REPLACE_GAME_NAME]!")));
  AddDescription(
      card,
      Or(texts.initial_text_desc(),
         "Before you start, please tell us how we may use your data. You can change your mind later."),
      210);
  // The three rows have their middles at 580, 750 and 920, and the last ends at 995. The main
  // button's top edge lies at 1280 - 130 - 78 = 1072, so a taller row or a further one needs a
  // higher card.
  _privacyToggle = AddToggleRow(
      card, "Privacy", Or(texts.initial_text_privacy_policy(), "I have read and accept the privacy policy"),
      Row(580, 0), "/privacy");
  _adsToggle = AddToggleRow(card, "Ads",
                            Or(texts.initial_text_ads_consent(), "Use my data to show me ads that suit me"),
                            Row(580, 1), "/consent");
  _ageToggle = AddToggleRow(
      card, "Age", Or(texts.initial_text_analytics(), "I am 16 or older and accept the terms of use"),
      Row(580, 2), "/terms");
  _startButton = AddMainButton(card, "Start", Or(texts.initial_text_accept_button(), "Start playing"));
  // The handlers below run on a change only, so the state before the first tap has to be set here.
  _startButton->interactable = false;
  _startButton->onClick.Add(this, &UIInitialGDPR::OnAcceptButton);
  // Advertising is left out, so refusing it never blocks the start. Both handlers look at both
  // boxes, which makes the order of ticking irrelevant and locks the button again when one is
  // cleared.
  for (const Handle<UIToggleButton>& needed : {_privacyToggle, _ageToggle}) {
    needed->onValueChanged.Add(
        this, [this](bool) { _startButton->interactable = _privacyToggle->IsOn() && _ageToggle->IsOn(); });
  }
}

// Clears the answers whenever the screen is hidden, also on the way to the warning, so a later
// showing starts afresh. The handles are empty until `Build` has filled them, hence the check.
void UIInitialGDPR::OnDisable() {
  for (const Handle<UIToggleButton>& toggle : {_privacyToggle, _adsToggle, _ageToggle}) {
    if (toggle) toggle->SetOn(false);
  }
}

void UIInitialGDPR::OnAcceptButton() const {
  // The policy and the age need no test here, as the button can't be pressed without them.
  if (!_adsToggle->IsOn()) return GDPRUI::Instance().ActivateWarningScreen(false);
  Wexa::GDPR::Instance().GiveConsent(true);
  GDPRUI::Instance().DeactivateAllScreens();
}

void UILearnMoreGDPR::Build(const Localization& texts) {
  Object& card =
      AddPanel(1340, Emoji("💡"), kSky, WithGameName(Or(texts.learn_more_title(), "How your data helps")));
  AddDescription(card, Or(texts.learn_more_desc(), "With your permission, we and our partners use it to:"),
                 140);
  AddFactRow(card, Row(510, 0), "🎁", Or(texts.learn_more_row_1(), "Keep the game free for everyone"));
  AddFactRow(card, Row(510, 1), "🎯", Or(texts.learn_more_row_2(), "Show ads that suit your interests"));
  AddFactRow(card, Row(510, 2), "🧩", Or(texts.learn_more_row_3(), "Find problems and make better levels"));
  AddText(card, "Note", "You can change your choice at any time.", FromTop(1020, {kTextWidth, 120}), 40);
  AddMainButton(card, "PrivacySettings", Or(texts.learn_more_accept_button(), "Make my choice"))
      .onClick.Add(&GDPRUI::Instance(), &GDPRUI::ActivateInitialScreen);
  AddCloseButton(card).onClick.Add(&GDPRUI::Instance(), &GDPRUI::DeactivateAllScreens);
}

// Ignores the stored texts: its wording is fixed.
void UIFirstConsentGDPR::Build(const Localization&) {
  Object& card = AddPanel(1060, Icon("shield"), kViolet, "Your choices");
  AddDescription(card, "Tick what we may use your data for.", 110);
  _advertisingToggle = AddToggleRow(card, "Advertising", "Advertising that suits me", Row(480, 0));
  _analyticsToggle = AddToggleRow(card, "Analytics", "Analytics that improve the game", Row(480, 1));
  AddMainButton(card, "Save", "Save", 220).onClick.Add(this, &UIFirstConsentGDPR::OnSaveButtonClicked);
  AddTextButton(card, "Back", "Back", FromBottom(80, {500, 110}))
      .onClick.Add(&GDPRUI::Instance(), &GDPRUI::DeactivateAllScreens);
}

void UIFirstConsentGDPR::OnSaveButtonClicked() const {
  // Read once, because it both helps to pick the way and travels with the warning.
  const bool advertising = _advertisingToggle->IsOn();
  if (!advertising || !_analyticsToggle->IsOn()) return GDPRUI::Instance().ActivateWarningScreen(advertising);
  GDPRUI::Instance().DeactivateAllScreens();
  Wexa::GDPR::Instance().GiveConsent(true);
}

}  // namespace Hometide
