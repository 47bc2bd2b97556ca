/*
 * Builds warm-up designs that can swap to a second page with more information. Transition turns
 * one button into the way back and hides the other, and Refresh undoes this, so it serves both the
 * first display and the return. The flag _transitioned tells the click methods which page they are
 * on.
 */
#include "screens/optin/views/more_info_views.h"

#include "engine/tween/tweens.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

// Of the design with the game's icon: the top edges of the icon and the title on its two pages.
constexpr float kIconY = -117, kRaisedIconY = -20;
constexpr float kTitleY = -422, kRaisedTitleY = -315;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void MoreInfoView::Refresh() {
  // Only a transition sets the saved label, so there is nothing to restore before the first one.
  if (std::exchange(_transitioned, false)) _backLabel->text = _textBeforeBack;
  _yes->object().SetActive(true);
  // A design may have no refusal button, whereas the yes button is required.
  if (_no) _no->object().SetActive(true);
  SetTexts(_plan.textId);
}

// Gives null and changes nothing if the extra is off; otherwise the text, which belongs to the
// plan and must not outlive it. Call it from the first page only: a second call would save the
// back label as the one to restore.
const std::string* MoreInfoView::Transition(const Button& back) {
  const OptinPlan::Extra* moreInfo = _plan.GetExtraData(Extras::MoreInfoTransition);
  if (!moreInfo) return nullptr;
  _transitioned = true;
  _backLabel = LabelOf(back);
  _textBeforeBack = std::exchange(_backLabel->text, kBackText);
  for (const Handle<Button>& button : {_yes, _no}) {
    if (button && button != &back) button->object().SetActive(false);
  }
  return &moreInfo->text;
}

void IDFAOptinPopupType2::Build() {
  const bool stylized = _plan.HasExtra(Extras::Stylized);
  Object& card = AddPopup({812, 850}, stylized ? Lighter(kRose, 0.45f) : kWhite);
  FitToPopupSize();
  AddMedal(card, stylized ? Emoji("🦄") : Icon("shield"), FromTop(0, {220, 220}), stylized ? kLilac : kBlue);
  AddTexts(FromTop(195, {720, 140}), FromTop(395, {720, 240}));
  AddYesButton(FromBottom(230, {660, 150}), stylized ? kYellow : kBlue);
  SetNoButton(AddTextButton(card, "No", "Not now", FromBottom(85, {660, 120})));
  _no->interactable = !_plan.HasExtra(Extras::DisabledNo);
  _description->style.color = stylized ? Hex(0x646464) : Hex(0x8C8C8C);
  if (stylized) LabelOf(*_yes).style = LabelOf(*_no).style = BodyStyle(56, _description->style.color);
  AddXButton();
  AddHand();
}

void IDFAOptinPopupType2::Refresh() {
  MoreInfoView::Refresh();
  if (_hand) _hand->SetActive(true);
}

void IDFAOptinPopupType2::OnOptionYes() {
  // On the second page this button is the way back, so it must not report a choice.
  if (_transitioned) return Refresh();
  if (CelebrateYes()) return;
  if (_plan.HasExtra(Extras::HappyThumbsUp)) {
    StartRoutine(WinkAndReportYes());
  } else {
    ReportYes();
  }
}

Routine IDFAOptinPopupType2::WinkAndReportYes() {
  // The report waits for the wink to finish, as reporting may close the view.
  co_await Wink();
  ReportYes();
}

void IDFAOptinPopupType2::OnOptionNo() {
  if (const std::string* text = Transition(*_yes)) {
    _description->text = *text;
    if (_hand) _hand->SetActive(false);
  }
  // After a transition the click has only opened the second page, so no refusal is reported.
  // Neither is one reported here when RegretNo returns true.
  if (!RegretNo() && !_transitioned) ReportNo();
}

void IDFAOptinPopupType4::Build() {
  Object& card = AddPopup({860, 1120});
  Object& page = AddRect(card, "Page", {.position = {0, -30}});
  // The constants are local heights, negative below the top edge, while FromTop counts downwards;
  // hence the minus.
  _gameIcon = AddPicture(page, "GameIcon", ButtonFace(kMint), FromTop(-kIconY, {280, 280})).object();
  AddPicture(*_gameIcon, "House", Emoji("🏡"), {{0, 14}, {180, 180}});
  AddTexts(FromTop(-kTitleY, {740, 200}), FromTop(670, {740, 240}));
  // Slide sets local heights, so the title needs the same parent as the icon. The top pivots below
  // make those heights mean top edges.
  _title->object().SetParent(&page, /*keepWorldPose=*/false);
  _gameIcon->Require<RectTransform>().pivot = _title->Rectangle().pivot = Anchor::kTop;
  _title->style.size = 72;
  AddYesButton(FromBottom(250, {680, 156}));
  SetNoButton(AddTextButton(card, "No", "Not now", FromBottom(95, {680, 120})));
  AddXButton();
}

void IDFAOptinPopupType4::Refresh() {
  MoreInfoView::Refresh();
  // Has to follow the base method, which sets the texts: this design's first page shows no
  // description.
  _description->text.clear();
  Slide(kIconY, kTitleY);
}

void IDFAOptinPopupType4::OnOptionNo() {
  const std::string* text = Transition(*_yes);
  if (!text) return ReportNo();
  // The description appears only when icon and title have made room for it.
  Slide(kRaisedIconY, kRaisedTitleY).OnComplete([this, text] { _description->text = *text; });
}

Tween IDFAOptinPopupType4::Slide(float iconY, float titleY) const {
  // Stops an unfinished slide, so that two do not pull the same objects in different directions.
  KillTweens(this);
  return NewSequence(this)
      .Append(TweenLocalMoveY(_gameIcon, iconY, kSlideSeconds))
      .Join(TweenLocalMoveY(_title->object(), titleY, kSlideSeconds))
      .SetRealTime();
}

void IDFAOptinPopupType5::Build() {
  Object& card = AddPopup({920, 1120});
  AddMedal(card, Emoji("📜"), FromTop(0, {230, 230}), kSage);
  AddTexts(FromTop(200, {800, 140}), FromTop(420, {800, 280}));
  AddYesButton(FromBottom(130, {680, 156}));

  _firstPageParts = AddRect(card, "FirstPage");
  const bool hasMoreInfo = _plan.HasExtra(Extras::MoreInfoTransition);
  // The row moves up by 60 to make room for the extra button at 835. The separator follows it, at
  // 580 instead of 640.
  const float rowY = hasMoreInfo ? 690 : 750;
  AddPicture(*_firstPageParts, "Separator", RoundedRect(3), FromTop(rowY - 110, {800, 6}), kGroove);
  _privacyToggle = AddToggleRow(*_firstPageParts, "Privacy", "I accept the privacy policy",
                                FromTop(rowY, {820, 150}), "/privacy");
  _privacyToggle->onValueChanged.Add(this, [this](bool on) { _yes->interactable = on; });
  if (hasMoreInfo) {
    AddTextButton(*_firstPageParts, "MoreInfo", "More Info", FromTop(835, {500, 110}))
        .onClick.Add(this, &IDFAOptinPopupType5::OnMoreInfoClicked);
  }
}

void IDFAOptinPopupType5::Refresh() {
  MoreInfoView::Refresh();
  _firstPageParts->SetActive(true);
  _privacyToggle->SetOn(false);
  // Set directly, so the button starts disabled without relying on the toggle to signal a change.
  _yes->interactable = false;
}

void IDFAOptinPopupType5::OnMoreInfoClicked() {
  // Needs no null check, because Build adds the button that leads here only if the extra is on.
  _description->text = *Transition(*_yes);
  _firstPageParts->SetActive(false);
  // The button now serves as the way back and must work without the policy being accepted. Refresh
  // disables it again.
  _yes->interactable = true;
}

void PictureView::OnOptionNo() {
  // Here the refusal button itself becomes the way back, unlike in the designs above, which use
  // the yes button.
  if (_transitioned) {
    Refresh();
  } else if (const std::string* text = Transition(*_no)) {
    _description->text = *text;
  } else {
    ReportNo();
  }
}

std::string PictureView::ChosenEmoji(std::string fallback) const {
  // The warning sign wins if both icon extras are on.
  if (_plan.HasExtra(Extras::WarningIcon)) return kWarningSign;
  return _plan.HasExtra(Extras::GamesIcon) ? "🎮" : std::move(fallback);
}

void IDFAOptinPopupType13::Build() {
  AddMedal(AddPopup({900, 1020}), Emoji(ChosenEmoji("🐱")), FromTop(0, {320, 320}), kPeach);
  AddTexts(FromTop(250, {780, 140}), FromTop(470, {780, 280}));
  // The buttons' positions are 173 apart and each is 156 high, which leaves a gap of 17.
  AddYesButton(FromBottom(295, {700, 156}), kOrange);
  AddNoButton(FromBottom(122, {700, 156}));
}

void IDFAOptinPopupType14::Build() {
  AddPoster(AddPopup({940, 1180}), ChosenEmoji("🌈"), kSky, 420);
  AddTexts(FromTop(555, {820, 150}), FromTop(785, {820, 280}));
  // Offsets of -217 and 217 with a width of 410 leave 24 between the buttons.
  AddNoButton(FromBottom(135, {410, 164}, -217));
  AddYesButton(FromBottom(135, {410, 164}, 217));
}

}  // namespace Hometide
