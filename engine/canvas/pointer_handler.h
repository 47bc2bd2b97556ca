#pragma once

#include "engine/scene/object.h"

namespace Hometide {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};  ///< Pixels from the bottom left.
  Vec2 delta{0};     ///< Since the last frame.
  Vec2 pressPosition{0};
  bool dragging = false;
  Handle<Object> pressed;  ///< The graphic or collider that the finger came down on.
  Handle<Object> over;     ///< The one that it is over now.
};

/// Mix this into a component to hear of touches on its object, or on one below it that has no handler of its
/// own. A touch goes to the topmost graphic that takes touches or, if there is none, to the nearest collider
/// under the main camera. Drag and release go to whoever got the press.
class PointerHandler {
public:
  PointerHandler();
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}

  virtual void OnPointerUp(const PointerEvent&) {}

  /// After `OnPointerUp`, if the finger lifted over this object.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// Once the finger has moved a few pixels.
  virtual void OnBeginDrag(const PointerEvent&) {}

  /// From then on, in each frame in which it moves.
  virtual void OnDrag(const PointerEvent&) {}

  virtual void OnEndDrag(const PointerEvent&) {}

  /// A finger comes onto the object, wherever it was pressed, and leaves it or lifts.
  virtual void OnPointerEnter(const PointerEvent&) {}

  virtual void OnPointerExit(const PointerEvent&) {}
};

/// Whether a graphic takes the touches at the pointer's position.
bool IsPointerOverUi();

}  // namespace Hometide
