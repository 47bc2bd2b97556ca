/*
 * Lays out three simple designs from the shared parts of `OptinView`, which also fills them and
 * reports their choices. They differ in their cards and in what a tap does before the report.
 */
#include "screens/optin/views/plain_views.h"

namespace Hometide {

using namespace Art;
using namespace Art::Ui;

void IDFAOptinPopupType6::Build() {
  AddMedal(AddPopup({812, 850}), Emoji("💌"), FromTop(0, {220, 220}), kRose);
  FitToPopupSize();
  AddTexts(FromTop(195, {720, 140}), FromTop(380, {720, 210}));
  AddYesButton(FromBottom(265, {680, 140}));
  AddNoButton(FromBottom(110, {680, 140}));
  _no->interactable = !_plan.HasExtra(Extras::DisabledNo);
}

void IDFAOptinPopupType6::Refresh() {
  SetTexts(_plan.textId);
  // This comes after the texts, since an emoji's place depends on the width of its label's text.
  if (_plan.HasExtra(Extras::EmojiButtons)) PlaceEmojis();
}

void IDFAOptinPopupType8::Build() {
  Object& card = AddPopup({900, 1160}, kCream, kLilac);
  AddPoster(card, "🧸", kButter, 520);
  // The heading is added directly instead of through `AddTexts`, so `_description` stays empty and
  // later texts change the title alone.
  _title = AddHeading(card, "Help us keep the game free", FromTop(730, {780, 320}), 76);
  AddYesButton(FromBottom(140, {680, 164}), kPink);
}

// `Refresh` has shown the plan's own text, so the steps start with the first tap. With two steps,
// taps one and two show them and the third reports.
void IDFAOptinPopupType8::OnOptionYes() {
  const std::vector<int64_t> steps = _plan.Steps({Extras::Multiple});
  if (_multipleIndex < steps.size()) {
    SetTitleAndDescription(steps[_multipleIndex++]);
  } else {
    ReportYes(/*isDelayedClose=*/true);
  }
}

void IDFAOptinPopupType9::Build() {
  AddPoster(AddPopup({900, 1300}, kCream, kMint), "🏡", kSky, 520);
  AddTexts(FromTop(660, {780, 170}), FromTop(895, {780, 270}));
  AddYesButton(FromBottom(140, {680, 164}));
}

}  // namespace Hometide
