#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"

namespace Hometide {

/// Cuts all that lies on and below its object off at its rectangle, which may be turned. What is cut off
/// takes no touches either.
class Mask : public Component {
public:
  /// With a texture, its alpha shapes the window: a rounded one, say. Of nested shapes the innermost counts.
  Sprite shape;

  explicit Mask(Sprite shape = {}) : shape(std::move(shape)) {}

  RectTransform& Rectangle() const { return object().Require<RectTransform>(); }

  /// The nearest running mask above this one's object, or null.
  const Mask* Outer() const;
  /// Whether a point of the screen is within this mask's rectangle and all outer ones.
  bool Shows(Vec2 screenPoint) const;
  /// From the plane of the root canvas to the rectangle's own. Empty if it is scaled to nothing.
  std::optional<Mat4> CanvasToLocal() const;
};

}  // namespace Hometide
