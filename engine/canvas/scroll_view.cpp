/*
 * Slides the content by dragging and lets it coast after the finger lifts. Drag events only add up
 * a distance; the late frame spends it, updates the speed and moves the content within its
 * overhang.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Hometide {
namespace {

/// Share of the speed that one frame of dragging decides, so that one uneven frame does not spoil a fling.
constexpr float kSpeedResponse = 0.5f;

}  // namespace

float ScrollView::VerticalPosition() const {
  return 1 - InverseLerp(0, Overhang(), content->AnchoredPosition().y);
}

void ScrollView::SetVerticalPosition(float position) {
  // Stops a running fling, which would otherwise carry the content on from the new place.
  _velocity = 0;
  SlideTo((1 - position) * Overhang());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto& view = object().Require<RectTransform>();
  // Converting both points into the view's space accounts for canvas scale and rotation.
  _dragged += view.ScreenToLocal(event.position).y - view.ScreenToLocal(event.position - event.delta).y;
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  float step = std::exchange(_dragged, 0);
  // A finger held still feeds in a step of 0, which halves the speed each frame, so resting before
  // lifting ends the fling.
  if (step != 0 || Input::Held()) {
    _velocity = Lerp(_velocity, step / seconds, kSpeedResponse);
  } else {
    _velocity *= std::exp(-kFriction * seconds);
    step = _velocity * seconds;
  }
  SlideTo(content->AnchoredPosition().y + step);
}

float ScrollView::Overhang() const {
  return std::max(content->Size().y - object().Require<RectTransform>().Size().y, 0.0f);
}

void ScrollView::SlideTo(float offset) {
  content->SetAnchoredPosition({content->AnchoredPosition().x, Clamp(offset, 0, Overhang())});
}

}  // namespace Hometide
