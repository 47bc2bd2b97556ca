/*
 * Follows one finger by its id and passes on its press, drags and release. Disabling the listener
 * in mid-press makes up the release.
 */
#include "template/helpers/pointer_event_listener.h"

#include "engine/canvas/graphic.h"
#include "engine/input/input.h"

namespace Hometide {

void PointerEventListener::OnCreate() {
  if (!object().Get<Graphic>()) object().Add<NonDrawingGraphic>();
  object().Require<Graphic>().raycastTarget = true;
}

void PointerEventListener::OnPointerDown(const PointerEvent& event) {
  _pointerId = event.pointerId;
  PointerDown(event);
}

void PointerEventListener::OnDrag(const PointerEvent& event) {
  if (_pointerId == event.pointerId) PointerDrag(event);
}

void PointerEventListener::OnPointerUp(const PointerEvent& event) {
  if (_pointerId != event.pointerId) return;
  // Cleared before the event goes out, so a handler that disables this listener does not cause a
  // second release.
  _pointerId.reset();
  PointerUp(event);
}

void PointerEventListener::OnDisable() {
  if (!_pointerId) return;
  const auto& touches = Input::Touches();
  auto touch = std::ranges::find(touches, *_pointerId, &Touch::id);
  // If the finger is gone, the first touch stands in, or else the origin.
  if (touch == touches.end()) touch = touches.begin();
  OnPointerUp({.pointerId = *_pointerId, .position = touch == touches.end() ? Vec2(0) : touch->position});
}

}  // namespace Hometide
