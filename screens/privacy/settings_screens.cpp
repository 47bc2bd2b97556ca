/*
 * Lets the player see and change the answer later. Without consent, a tick and Save give it, while
 * Save alone goes to the warning. With consent, the panel has two phases, told apart by
 * `_isHyperLinkClicked`: at first the button just closes it, and after a click on the link it
 * leads to the warning. The deletion screen changes nothing itself and points to a web page.
 */
#include "screens/privacy/settings_screens.h"

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "kit/consent/gdpr.h"
#include "screens/privacy/gdpr_ui.h"
#include "screens/privacy/links.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr const char* kSettingsTitle = "Privacy settings";
constexpr const char* kDeleteTitle = "Delete my data";
constexpr const char* kSaveText = "Save my choice";

}  // namespace

void UISettingsPanelGDPR::Build(const Localization& texts) {
  Object& card = AddPanel(1200, Icon("shield"), kViolet, Or(texts.privacy_title(), kSettingsTitle));
  AddDescription(card,
                 Or(texts.privacy_desc_off(),
                    "You are not sharing data for advertising. Allowing it helps us to keep the game free."),
                 210);
  _advertisingToggle =
      AddToggleRow(card, "Advertising", Or(texts.privacy_row_1(), "Share my data for advertising"),
                   FromTop(580, {840, 150}), "/consent");
  AddTextButton(card, "AccessOrModify", Or(texts.am_title(), "Access or modify my data"),
                FromTop(745, {kTextWidth, 110}))
      .onClick += [] { OpenWebLink(PrivacyPage("/request")); };
  AddTextButton(card, "DeleteMyData", Or(texts.delete_title(), kDeleteTitle), FromTop(865, {kTextWidth, 110}))
      .onClick.Add(&GDPRUI::Instance(), &GDPRUI::ActivateDeleteScreen);
  AddMainButton(card, "Save", Or(texts.privacy_desc_button(), kSaveText))
      .onClick.Add(this, &UISettingsPanelGDPR::OnSaveButtonClicked);
}

void UISettingsPanelGDPR::OnSaveButtonClicked() const {
  // The box is cleared at each showing, so Save without a new tick counts as a refusal.
  if (!_advertisingToggle->IsOn()) return GDPRUI::Instance().ActivateWarningScreen(false);
  GDPRUI::Instance().DeactivateAllScreens();
  Wexa::GDPR::Instance().GiveConsent(true);
}

void UISettingsPanelGDPROn::Build(const Localization&) {
  // Built with an empty title and description, as `OnEnable` writes all three texts at each
  // showing through the handles filled here.
  Object& card = AddPanel(1080, Icon("heart"), kPink, "");
  _titleText = card.Find("Title")->Require<Label>();
  // The height leaves room for the paragraph that the second phase appends. The text ends at 840,
  // and the button's top edge lies at 1080 - 130 - 78 = 872.
  _descText = AddDescription(card, "", 570);
  Button& save = AddMainButton(card, "Save", kSaveText);
  save.onClick.Add(this, &UISettingsPanelGDPROn::OnSaveButtonClicked);
  _buttonText = LabelOf(save);
}

void UISettingsPanelGDPROn::OnEnable() {
  const Localization texts = StoredTexts();
  // The panel is reused, so the flag and the wording both return to the first phase. Otherwise a
  // withdrawal that was begun and abandoned would still be pending at the next showing.
  _isHyperLinkClicked = false;
  _titleText->text = Or(texts.privacy_title(), kSettingsTitle);
  // A remote text has to bring a link of its own, or the second phase can't be reached.
  _descText->text =
      Or(texts.privacy_desc(),
         "Thank you! You are sharing data for advertising, which keeps the game free.\n\nYou can "
         "<link=\"withdraw\"><color=#307BF6><u>withdraw your consent</u></color></link> at any time.");
  _buttonText->text = Or(texts.privacy_button_first_phase(), "Keep playing");
}

void UISettingsPanelGDPROn::OnPointerClick(const PointerEvent& event) {
  // Any link will do, as its id is not compared. The flag is tested first so that a second click
  // doesn't append the explanation again.
  if (!_isHyperLinkClicked && _descText->LinkAt(event.position)) OnHyperLinkClicked();
}

void UISettingsPanelGDPROn::OnHyperLinkClicked() {
  _isHyperLinkClicked = true;
  const Localization texts = StoredTexts();
  _descText->text +=
      "\n\n\n" + Or(texts.privacy_desc_2(),
                    "You will stop sharing information for Advertising purposes. Please click on "
                    "'Save my choice.'");
  // The label changes together with the flag, because the same button now leads to the warning.
  _buttonText->text = Or(texts.privacy_button_second_phase(), kSaveText);
}

void UISettingsPanelGDPROn::OnSaveButtonClicked() const {
  if (_isHyperLinkClicked) {
    // Consent is not withdrawn here. The false travels on, and the last confirmation gives it to
    // the kit.
    GDPRUI::Instance().ActivateWarningScreen(false);
  } else {
    GDPRUI::Instance().DeactivateAllScreens();
  }
}

void UIDeleteGDPR::Build(const Localization& texts) {
  Object& card = AddPanel(940, Emoji("🧹"), kSky, Or(texts.delete_title(), kDeleteTitle));
  _descText = AddDescription(
      card,
      Or(texts.delete_desc(), "To have all that we know about you deleted, send us a request on this page:"),
      270);
  Object& strip = AddPicture(card, "Strip", RoundedRect(40), FromTop(620, {840, 120})).object();
  // The text doubles as the target: `UILinkText` opens just what the label reads, so any added
  // words would break the link.
  Label& address =
      AddLabel(strip, "Address", PrivacyPage("/request"), {.size = {790, 110}}, BodyStyle(42, kLinkColor));
  address.raycastTarget = true;
  address.wrap = false;
  address.object().Add<UILinkText>();
  AddMainButton(card, "Back", Or(texts.am_back_btn(), "Back"), 130, kViolet)
      .onClick.Add(&GDPRUI::Instance(), &GDPRUI::ActivateSettingsPanel);
}

void UIDeleteGDPR::OnPointerClick(const PointerEvent& event) {
  // The built-in description has no link, so this serves remote wording. The link's id is taken as
  // the address and has to pass the scheme check in `OpenWebLink`.
  if (const std::optional<std::string> link = _descText->LinkAt(event.position)) OpenWebLink(*link);
}

}  // namespace Hometide
