#pragma once

#include "engine/canvas/insets.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Places in a rectangle, as shares of its size from the bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Makes an object a rectangle on a canvas, anchored in the nearest rectangle above it. The object's local
/// position is its offset from the anchor, and its local rotation and scale apply about the pivot, so local
/// tweens and clips work on it as on anything else. Its world position means nothing: use the screen calls.
class RectTransform : public Component {
public:
  /// Where they differ, the rectangle stretches with its parent and `sizeDelta` is added to that.
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 sizeDelta;
  /// A further scale and alpha, by which a button shows its state. Touches do not notice them.
  float squeeze = 1;
  float opacity = 1;

  explicit RectTransform(Vec2 size = {100, 100}) : sizeDelta(size) {}

  Vec2 AnchoredPosition() const { return object().LocalPosition(); }

  RectTransform& SetAnchoredPosition(Vec2 position);
  RectTransform& AnchorAt(Vec2 anchor);
  /// Fills the parent, less the margins.
  RectTransform& Stretch(Insets margins = {});

  /// Null for the root of a canvas.
  RectTransform* ParentRect() const;
  Vec2 Size() const;
  /// In its own space, whose origin is the pivot.
  Rect LocalRect() const;

  /// To the space of its root canvas.
  Mat4 LocalToCanvas() const { return ToCanvas(false); }

  /// The same with every `squeeze` applied.
  Mat4 DrawnLocalToCanvas() const { return ToCanvas(true); }

  Vec2 LocalToScreen(Vec2 local) const;
  /// Infinite where the screen does not show its plane.
  Vec2 ScreenToLocal(Vec2 screen) const;

  Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }

  /// The upright box around it, in pixels.
  Rect ScreenRect() const;

  bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

  /// Moves the pivot to a point of the screen.
  void SetScreenPosition(Vec2 screen);

private:
  Mat4 ToCanvas(bool squeezed) const;
  Vec2 AnchorInParent() const;
  /// Maps (x, y, 1) of its plane to the screen, in homogeneous coordinates.
  glm::mat3 PlaneToScreen() const;
};

}  // namespace Hometide
