#include "minigames/hair/braiding/reference_image.h"

#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Braiding {
namespace {

constexpr float kMoveSeconds = 0.35f;
constexpr float kShortestShowing = 0.5f;  // s

}  // namespace

void ReferenceImage::OnCreate() {
  referenceImage->color.a = 0;
  referenceImage->object().Require<Button>().onClick.Add(this, [this] {
    if (_isInCorner) StartRoutine(Enlarge());
  });
}

void ReferenceImage::OnDisable() {
  if (!_isApplicationQuitting) Tessary::UI().SetCurrentLevelLabelAlpha(1);
}

Routine ReferenceImage::Open() {
  co_await NextFrame();
  referenceImage->Rectangle().SetAnchoredPosition(largeSlot->AnchoredPosition()).sizeDelta =
      largeSlot->Size();
  TweenValue(referenceImage, &referenceImage->color.a, 1, kShortestShowing);
  // The level opens with its day label, as every level does; only a picture called back later hides it.
  co_await ShrinkAtNextTap(/*hideDay=*/false);
}

Routine ReferenceImage::Enlarge() {
  _isInCorner = false;
  MoveTo(*largeSlot, kMoveSeconds);
  co_await ShrinkAtNextTap(/*hideDay=*/true);
}

Routine ReferenceImage::ShrinkAtNextTap(bool hideDay) {
  if (hideDay) Tessary::UI().SetCurrentLevelLabelAlpha(0);
  co_await Wait(kShortestShowing);
  co_await WaitUntil(Input::Pressed);
  MoveTo(*smallSlot, kMoveSeconds);
  co_await Wait(0.3f);
  Tessary::UI().SetCurrentLevelLabelAlpha(1);
  _isInCorner = true;
}

void ReferenceImage::MoveTo(const RectTransform& slot, float seconds) {
  RectTransform& rectangle = referenceImage->Rectangle();
  KillTweens(rectangle.object());
  // The slots may hang from other anchors than the picture, which hangs from its parent's middle.
  const Vec2 position = slot.ParentRect()->ScreenToLocal(slot.ScreenCenter());
  TweenLocalMove(rectangle.object(), Vec3(position, 0), seconds);
  TweenValue(rectangle.object(), &rectangle.sizeDelta, slot.Size(), seconds);
}

}  // namespace Hometide::Braiding
