#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Hometide {

void ScrollView::OnDrag(const PointerEvent& event) { _dragged += event.delta.y / Canvas::PixelsPerUnit(); }

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  _velocity *= std::exp(-kFriction * seconds);
  if (Input::Held()) _velocity = std::exchange(_dragged, 0) / seconds;

  const float overhang = std::max(content->Size().y - object().Require<RectTransform>().Size().y, 0.0f);
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x, Clamp(position.y + _velocity * seconds, 0, overhang)});
}

}  // namespace Hometide
