/*
 * Turns repeated taps into progress on a bar and finally into a yes. Each tap raises the progress
 * and the count, `OnFrame` may drain the progress again, and both redraw through the virtual
 * `Redraw`, which one design extends with a marker and a percentage. The count alone decides when
 * to report, so the bar is display and need not be full.
 */
#include "screens/optin/views/tap_views.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr float kStickOffset = -10;  // canvas units

}  // namespace

void TapView::AddBarAndButton(Color color) {
  // The bar is 775 + 25 = 800 wide, the same as the button below it.
  _bar = AddProgressBar(*_card, "Bar", FromBottom(300, {kBarTravel + 25, 84}), color);
  AddYesButton(FromBottom(140, {800, 164}));
  AddHand();
}

void TapView::OnFrame() {
  // Stopping at zero spares an empty bar from a new tween in each frame. A full bar drains in
  // about 1 / 0.11 = 9 seconds, and the taps already counted stay counted.
  if (!_plan.HasExtra(Extras::KillProgress) || _currentProgress <= 0) return;
  _currentProgress -= kDecreasePerSecond * Time::RealDelta();
  Redraw();
}

void TapView::OnOptionYes() {
  if (const OptinPlan::Extra* amount = _plan.GetExtraData(Extras::ProgressAmount)) {
    // The extra's order is in hundredths of the bar: 20 adds 0.2 per tap. Without the extra, taps
    // count but add no progress.
    _currentProgress += static_cast<float>(amount->order) / 100;
  }
  Redraw();
  const OptinPlan::Extra* target = _plan.GetExtraData(Extras::TapCount);
  // Without a target the first tap is the yes; with a target of 5 it is the fifth.
  if (++_clickCount >= (target ? target->order : 1)) ReportYes(_isDelayedClose);
}

void TapView::Redraw() {
  _currentProgress = Clamp01(_currentProgress);
  // The running tween aims at an outdated value and would compete with the new one for the same
  // fill.
  KillTweens(_bar);
  TweenValue(_bar, &_bar->fillAmount, _currentProgress, kBarSeconds).SetRealTime();
}

void IDFAOptinPopupType11::Build() {
  Object& card = AddPopup({940, 1080});
  const bool hasDiamond = _plan.HasExtra(Extras::DiamondIcon);
  Picture& icon = AddMedal(card, hasDiamond ? Emoji("💎") : Icon("star"), FromTop(0, {260, 260}), kLilac);
  if (hasDiamond) Pulse(icon.object());
  AddTexts(FromTop(215, {820, 140}), FromTop(430, {820, 260}));
  AddBarAndButton(kViolet);

  // Its place is counted from where the filling begins.
  Object& track = AddRect(*_bar->object().Parent(), "Rail", {{22, 0}, {1, 1}, Anchor::kLeft});
  _stick = AddPicture(track, "Stick", RoundedRect(6), {{kStickOffset, 62}, {10, 60}}, kOrange).object();
  Object& tag = AddPicture(*_stick, "Tag", Pill(), {{0, 48}, {136, 76}}, kOrange).object();
  _progressBarText = AddTitle(tag, "Percent", "0%", {{0, 4}, {116, 50}}, Darker(kOrange, 0.42f));
}

void IDFAOptinPopupType11::Redraw() {
  // The base must go first, as it clamps the progress that the marker and the text use. Otherwise
  // a sum of 1.2 would read 120% and carry the marker past the bar's end.
  TapView::Redraw();
  KillTweens(_stick);
  // At half progress the marker moves to 0.5 * 775 - 10 = 377.5, in the same time as the fill, so
  // the two stay together.
  TweenLocalMoveX(_stick, _currentProgress * kBarTravel + kStickOffset, kBarSeconds).SetRealTime();
  // Sums of hundredths fall just short of them.
  _progressBarText->text = fmt::format("{}%", static_cast<int>(_currentProgress * 100 + 1e-3f));
}

// Has no marker, so the inherited `Redraw` is enough.
void IDFAOptinPopupType12::Build() {
  AddPoster(AddPopup({940, 1280}), "🎁", kRose, 420);
  AddTexts(FromTop(550, {820, 150}), FromTop(765, {820, 260}));
  AddBarAndButton(kPink);
}

}  // namespace Hometide
