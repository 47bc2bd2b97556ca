/*
 * Untangles the mesh hair by lowering blend shape weights as the comb passes. ShowHair must run
 * first: it sizes the slots, on which ShapeOf depends, and sets every shape to 100 behind the
 * black screen. Stroke then lowers the target of each slot in reach, and TweenBlendShape eases the
 * mesh towards it.
 */
#include "minigames/hair/combing/test_hair_combing.h"

#include "engine/tween/tweens.h"
#include "minigames/hair/common/fade.h"

namespace Hometide::AndroidHairCombing {

Routine TestHairCombing::ShowHair() {
  _slots.resize(blendShapesNormalizedT.size());
  for (size_t slot = 0; slot < _slots.size(); ++slot) hair->SetBlendShapeWeight(ShapeOf(slot), 100);
  co_await Hair::BlackOut();
  Hair::FadeIn();
}

void TestHairCombing::Stroke() {
  for (size_t slot = 0; slot < _slots.size(); ++slot) {
    const float away = std::abs(combBezierWalker->normalizedT - blendShapesNormalizedT[slot]);
    if (_slots[slot].weight > 0 && away <= scissorsRadius)
      TweenBlendShape(slot, _slots[slot].weight -= blendSpeed);
  }
}

void TestHairCombing::TweenBlendShape(size_t slot, float target) {
  const int shape = ShapeOf(slot);
  // Starts again from the weight now shown, so quick strokes do not make the hair jump. With a
  // blendSpeed of 60 the targets are 40, then -20, which is held at 0.
  _slots[slot].tween.Kill();
  _slots[slot].tween = TweenValue(this, hair->GetBlendShapeWeight(shape), std::max(target, 0.0f), 0.5f,
                                  [this, shape](float weight) { hair->SetBlendShapeWeight(shape, weight); });
}

void TestHairCombing::OnFrame() {
  for (size_t slot = 0; slot < _slots.size() && !isGameOver; ++slot) {
    const bool allButTangled = hair->GetBlendShapeWeight(ShapeOf(slot)) >= 99;
    if (allButTangled && !_slots[slot].tween.IsActive()) hair->SetBlendShapeWeight(ShapeOf(slot), 100);
  }
  CombDriver::OnFrame();
}

}  // namespace Hometide::AndroidHairCombing
