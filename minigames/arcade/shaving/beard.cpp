/*
 * Gathers the beard's standing tufts for drawing and flashes a material on a timer.
 */
#include "minigames/arcade/shaving/beard.h"

#include "engine/tween/tweens.h"

namespace Hometide::ShavingGame {

void BeardRenderer::Collect(DrawList& list) {
  instances.clear();
  for (const auto& [piece, shade] : _tufts) {
    // The list is refilled each time, so a tuft switched off simply drops out.
    if (piece->IsActive())
      instances.push_back({Trs(piece->LocalPosition(), piece->LocalRotation(), piece->LocalScale()), shade});
  }
  if (!instances.empty()) InstancedMeshRenderer::Collect(list);
}

Routine BeardBlinkController::Blink() {
  const Color beardColor = _material->GetColor();
  co_await Wait(2);
  while (IsEnabled()) {
    // Four yoyo loops end on `beardColor` again; an odd number would end on the blink colour.
    co_await TweenValue(this, beardColor, _blinkColor, 0.7f, [this](Color color) {
      _material->SetColor(color);
    }).SetLoops(4, LoopType::Yoyo);
    co_await Wait(10);
  }
}

}  // namespace Hometide::ShavingGame
