/*
 * Small helpers for touches, tweens and buttons. The tweens differ in what they write: a single
 * channel, a whole colour, or a value behind a getter and setter.
 */
#include "template/helpers/extension_functions.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace Hometide {

bool IsPointerOverUIMultiPlatform() {
  return !Input::Touches().empty() && Canvas::GraphicAt(Input::Touches().front().position);
}

Tween TweenAlpha(Graphic& graphic, float alpha, float seconds) {
  // The colour is copied when the tween is made and written back whole with each new alpha, so
  // other changes to red, green or blue are overwritten meanwhile.
  return TweenValue(
      graphic, [&graphic] { return graphic.color.a; }, alpha, seconds,
      [&graphic, color = graphic.color](float value) { graphic.color = color.WithAlpha(value); });
}

Tween TweenBlendableAlpha(Graphic& graphic, float alpha, float seconds) {
  return TweenValue(graphic, &graphic.color.a, alpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
  return TweenValue(graphic, &graphic.color, color, seconds);
}

Tween TweenBlendShapeWeight(SkinnedMeshRenderer& mesh, int blendShape, float weight, float seconds) {
  return TweenValue(
      mesh, [&mesh, blendShape] { return mesh.GetBlendShapeWeight(blendShape); }, weight, seconds,
      [&mesh, blendShape](float value) { mesh.SetBlendShapeWeight(blendShape, value); });
}

void ButtonNotFunctionalFeedback(Button& button) {
  // Running tweens are completed first, so that quick presses don't measure the swell from a scale
  // that is already enlarged.
  CompleteTweens(button);
  Object& object = button.object();
  for (const Tween& tween : {TweenColor(object.Require<Graphic>(), {1, 0, 0, 1}, 0.12f),
                             TweenScale(object, object.LocalScale() * 1.2f, 0.12f)}) {
    // Two yoyo loops go out and back, 0.24 seconds in all.
    tween.SetLoops(2, LoopType::Yoyo).TieTo(button);
  }
}

}  // namespace Hometide
