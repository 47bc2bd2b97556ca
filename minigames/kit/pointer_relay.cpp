/*
 * Carries touches from a receiver on the lowest canvas into another object's slots, where a game's
 * handlers subscribe.
 */
#include "minigames/kit/pointer_relay.h"

#include "art/ui/ui.h"

namespace Hometide::MiniGame {

void PointerSlots::ClearPointerSlots() {
  OnPointerDownEvent.Clear();
  OnPointerUpEvent.Clear();
  OnDragEvent.Clear();
}

// Each `std::ref` refers to the relay's own slot and copies nothing, so handlers added there later
// are reached too; `relay` must live as long as `owner`.
void InputReceiver::ForwardTo(Component& owner, PointerSlots& relay) {
  OnPointerDownEvent.Set(&owner, std::ref(relay.OnPointerDownEvent));
  OnPointerUpEvent.Set(&owner, std::ref(relay.OnPointerUpEvent));
  OnDragEvent.Set(&owner, std::ref(relay.OnDragEvent));
}

InputReceiver& AddInputReceiver() {
  constexpr int kBelowEverything = -1000;
  Object& area = Art::Ui::AddRect(Art::Ui::AddCanvas("InputCanvas", kBelowEverything), "InputReceiver");
  area.Add<NonDrawingGraphic>();
  return area.Add<InputReceiver>();
}

}  // namespace Hometide::MiniGame
