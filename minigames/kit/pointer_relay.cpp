#include "minigames/kit/pointer_relay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/non_drawing_graphic.h"
#include "engine/canvas/rect_transform.h"

namespace Hometide::MiniGame {

void PointerSlots::ClearPointerSlots() {
  OnPointerDownEvent.Clear();
  OnPointerUpEvent.Clear();
  OnDragEvent.Clear();
}

void InputReceiver::ForwardTo(Component& owner, PointerSlots& relay) {
  OnPointerDownEvent.Set(&owner, std::ref(relay.OnPointerDownEvent));
  OnPointerUpEvent.Set(&owner, std::ref(relay.OnPointerUpEvent));
  OnDragEvent.Set(&owner, std::ref(relay.OnDragEvent));
}

InputReceiver& AddInputReceiver() {
  constexpr int kBelowEverything = -1000;
  Object& canvas = NewObject("InputCanvas");
  canvas.Add<Canvas>().sortOrder = kBelowEverything;
  Object& area = canvas.AddChild("InputReceiver");
  area.Add<RectTransform>().Stretch();
  area.Add<NonDrawingGraphic>();
  return area.Add<InputReceiver>();
}

}  // namespace Hometide::MiniGame
