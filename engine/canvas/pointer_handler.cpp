/*
 * Routes touches to the handlers on scene objects. Once per frame, in the pointer phase, each
 * touch that is not stationary is resolved to the object under it and to the nearest handler at or
 * above that object. Hover is updated first, then the touch's phase leads to a press, a move or a
 * release. The state of a finger lives in a map under its id, from its first event until its
 * release.
 */
#include "engine/canvas/pointer_handler.h"

#include "engine/canvas/canvas.h"
#include "engine/core/per_run.h"
#include "engine/core/phase.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Hometide {
namespace {

constexpr float kDragThreshold = 10;  // Canvas units.

Object* ObjectAt(Vec2 point) {
  if (const Graphic* graphic = Canvas::GraphicAt(point)) return &graphic->object();
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(point));
  return hit ? hit->object : nullptr;
}

// Sends a call that does nothing, just to learn whether the object has a handler, and climbs until
// one answers. Null if none does.
Object* HandlerAbove(Object* object) {
  while (object && !object->Send<PointerHandler>([](PointerHandler&) {})) object = object->Parent();
  return object;
}

struct Pointer {
  PointerEvent event;
  Handle<Object> pressedHandler;
  Handle<Object> hoveredHandler;

  void Send(const Handle<Object>& target, void (PointerHandler::*callback)(const PointerEvent&)) const {
    if (target) target->Send<PointerHandler>([&](PointerHandler& handler) { (handler.*callback)(event); });
  }

  void Hover(Object* handler) {
    if (hoveredHandler == handler) return;
    // The new handler is stored before the old one hears of its exit, so the state is already up
    // to date during both callbacks.
    Send(std::exchange(hoveredHandler, handler), &PointerHandler::OnPointerExit);
    Send(hoveredHandler, &PointerHandler::OnPointerEnter);
  }

  void Press() {
    event.pressPosition = event.position;
    event.pressed = event.over;
    // Follow has just updated the hover, so this is the handler under the finger. It keeps the
    // touch even when the finger leaves it.
    pressedHandler = hoveredHandler;
    Send(pressedHandler, &PointerHandler::OnPointerDown);
  }

  void Move() {
    if (!event.dragging) {
      // The threshold scales with the canvas: at 3 pixels per unit the finger must travel 30
      // pixels. Once dragging is set, it is not tested again.
      if (Distance(event.position, event.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit()) return;
      event.dragging = true;
      Send(pressedHandler, &PointerHandler::OnBeginDrag);
    }
    Send(pressedHandler, &PointerHandler::OnDrag);
  }

  void Release() {
    Send(pressedHandler, &PointerHandler::OnPointerUp);
    // A drag that ends over its own handler gets a click as well; event.dragging is still set then
    // and tells the two apart.
    if (hoveredHandler == pressedHandler) Send(pressedHandler, &PointerHandler::OnPointerClick);
    if (event.dragging) Send(pressedHandler, &PointerHandler::OnEndDrag);
    Hover(nullptr);
  }
};

class PointerSystem {
public:
  PointerSystem() {
    AtPhase(Phase::Pointer, [this] {
      // Loops over a copy, so a callback that changes the list of touches cannot disturb the loop.
      for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
    });
  }

private:
  void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    Pointer& pointer = _pointers[touch.id];
    pointer.event.pointerId = touch.id;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    pointer.event.over = ObjectAt(touch.position);
    pointer.Hover(HandlerAbove(pointer.event.over.Get()));

    if (touch.phase == TouchPhase::Began) return pointer.Press();
    if (touch.phase == TouchPhase::Moved) return pointer.Move();
    pointer.Release();
    _pointers.erase(touch.id);
  }

  std::map<int, Pointer> _pointers;
};

}  // namespace

// The first handler of a run brings the system to life, which registers its step for the pointer
// phase.
PointerHandler::PointerHandler() { PerRun<PointerSystem>(); }

bool IsPointerOverUi() { return Canvas::GraphicAt(Input::Position()) != nullptr; }

}  // namespace Hometide
