#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"
#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::MiniGame {

using PointerSlot = Slot<const PointerEvent&>;

struct PointerSlots {
  PointerSlot OnPointerDownEvent;
  PointerSlot OnPointerUpEvent;
  PointerSlot OnDragEvent;

  void ClearPointerSlots();
};

/// Takes the touches that no button or panel takes.
class InputReceiver : public Component, public PointerHandler, public PointerSlots {
public:
  void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent(event); }

  void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent(event); }

  void OnDrag(const PointerEvent& event) override { OnDragEvent(event); }

  /// Replaces its handlers with ones that call the slots of `relay`, for as long as `owner` lives.
  void ForwardTo(Component& owner, PointerSlots& relay);
};

/// A receiver that covers the screen, below every other canvas.
InputReceiver& AddInputReceiver();

/// Relays the receiver's touches to the one controller that subscribes. `Game` is any type of the game's own.
template <class Game>
class InputManager : public SingletonBehaviour<InputManager<Game>>, public PointerSlots {
public:
  /// Adds the manager and its receiver to the scene. Build it before the controller.
  static InputManager& AddToScene() {
    auto& manager = NewObject("InputManager").Add<InputManager>();
    AddInputReceiver().ForwardTo(manager, manager);
    return manager;
  }
};

}  // namespace Hometide::MiniGame
