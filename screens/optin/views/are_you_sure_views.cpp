/*
 * Answers a refusal with further steps when the "multiple" extra is on. The step number decides
 * what the two buttons mean, so labels and step have to change together; Refresh returns both to
 * the start.
 */
#include "screens/optin/views/are_you_sure_views.h"

namespace Hometide {
namespace {

using namespace Art;

constexpr const char* kConfirmText = "I understand and confirm";

}  // namespace

void AreYouSureView::Refresh() {
  _step = 0;
  _logo->sprite = VideoLogo();
  Relabel("Continue", "Not now");
  SetTexts(_plan.textId);
}

void AreYouSureView::Doubt(int step, size_t textIndex) {
  const std::vector<int64_t> texts = _plan.Steps({Extras::Multiple});
  _step = step;
  _logo->sprite = Ui::Emoji(kWarningSign);
  // The list must not be empty, or the subtraction would wrap around. Callers make sure by
  // checking for the extra first.
  SetTexts(texts[std::min(textIndex, texts.size() - 1)]);
  _title->text = "Are you sure?";
}

void AreYouSureView::Relabel(const char* yes, const char* no) const {
  LabelOf(*_yes).text = yes;
  LabelOf(*_no).text = no;
}

void IDFAOptinPopupType7::Build() {
  _logo = AddMedal(AddPopup({940, 820}), {}, FromTop(0, {250, 250}), kButter);
  AddTexts(FromTop(210, {820, 140}), FromTop(425, {820, 270}));
  AddNoButton(FromBottom(135, {410, 164}, -217));
  AddYesButton(FromBottom(135, {410, 164}, 217));
}

// At step 2 the yes button carries the back label and restarts the view.
void IDFAOptinPopupType7::OnOptionYes() { _step == 2 ? Refresh() : ReportYes(); }

void IDFAOptinPopupType7::OnOptionNo() {
  if (!_plan.HasExtra(Extras::Multiple)) {
    ReportNo();
  } else if (_step == 0) {
    // The first doubt takes the second text and the next doubt the first; with a single text both
    // show it.
    Doubt(1, 1);
    Relabel("OK", "More Info");
  } else if (_step == 1) {
    Doubt(2, 0);
    Relabel(kBackText, kConfirmText);
  } else {
    ReportYes();
  }
}

void IDFAOptinPopupType10::Build() {
  _logo = AddMedal(AddPopup({900, 980}), {}, FromTop(0, {250, 250}), kSky);
  AddTexts(FromTop(210, {780, 140}), FromTop(430, {780, 270}));
  AddYesButton(FromBottom(295, {760, 156}), kBlue);
  AddNoButton(FromBottom(122, {760, 156}), kPink);
}

void IDFAOptinPopupType10::Refresh() {
  AreYouSureView::Refresh();
  if (_plan.HasExtra(Extras::EmojiButtons)) PlaceEmojis();
}

void IDFAOptinPopupType10::OnOptionYes() {
  // With the aggressive extra the labels stay as they are at step 1, so yes keeps its meaning
  // instead of going back.
  _step == 1 && !_plan.HasExtra(Extras::AggressiveOptin) ? Refresh() : ReportYes();
}

void IDFAOptinPopupType10::OnOptionNo() {
  if (!_plan.HasExtra(Extras::Multiple)) return ReportNo();
  if (_step == 1) return ReportYes();
  Doubt(1, 0);
  if (_plan.HasExtra(Extras::AggressiveOptin)) return;
  Relabel(kBackText, kConfirmText);
  // The emojis belong to the first labels; Refresh places them again.
  HideEmoji(*_yes);
  HideEmoji(*_no);
}

}  // namespace Hometide
