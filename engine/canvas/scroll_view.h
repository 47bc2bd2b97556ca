#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/rect_transform.h"

namespace Hometide {

/// Lets a finger slide `content`, a child anchored and pivoted at the top, up and down within its own
/// rectangle. Give its object a `Mask` and a graphic that takes touches.
class ScrollView : public Component, public PointerHandler {
public:
  static constexpr float kFriction = 4;  ///< Per second.

  Handle<RectTransform> content;

  /// 1 at the top of the content and 0 at its bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  void OnDrag(const PointerEvent& event) override;

protected:
  void OnLateFrame() override;

private:
  float Overhang() const;
  void SlideTo(float offset);

  float _dragged = 0;
  float _velocity = 0;
};

}  // namespace Hometide
