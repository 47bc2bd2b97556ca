/*
 * Decides whether a touch becomes a click, and animates the press. A drag inside a scroll view
 * goes on to that view and sets `_scrolled`, which keeps the click that may follow from calling
 * `onClick`. `Toggle` hooks its own handler into `onClick`, so a click flips it through `SetOn`.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"

namespace Hometide {

bool Button::IsInteractable() const {
  for (const Object* above = &object(); above; above = above->Parent()) {
    if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

void Button::OnPointerDown(const PointerEvent&) {
  _pressed = IsInteractable();
  _scrolled = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable() && !_scrolled) onClick();
}

void Button::OnDrag(const PointerEvent& event) {
  auto* scrollView = object().GetInParents<ScrollView>();
  if (!scrollView) return;
  _pressed = false;
  _scrolled = true;
  scrollView->OnDrag(event);
}

void Button::OnLateFrame() {
  auto& rect = object().Require<RectTransform>();
  // Moves by at most one unit per second of real time, so going from 1 to 0.93 takes 0.07 s.
  rect.squeeze = MoveTowards(rect.squeeze, _pressed ? kPressedScale : 1, Time::RealDelta());
  rect.opacity = interactable || !dims ? 1 : kDimAlpha;
}

Toggle::Toggle() {
  onClick += [this] { SetOn(!_isOn); };
}

void Toggle::SetOn(bool on) {
  // The new state is stored before the marks and listeners run, so they already see it.
  if (std::exchange(_isOn, on) == on) return;
  ShowMarks();
  onValueChanged(on);
}

void Toggle::ShowMarks() const {
  if (onMark) onMark->SetActive(_isOn);
  if (offMark) offMark->SetActive(!_isOn);
}

}  // namespace Hometide
