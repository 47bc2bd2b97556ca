#pragma once

#include "engine/canvas/painter.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"

namespace Hometide {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
  Color color = kWhite;        ///< Multiplies all that it paints.
  bool raycastTarget = false;  ///< Takes touches, and keeps them from all that lies behind.

  RectTransform& Rectangle() const { return object().Require<RectTransform>(); }

  /// Called only for frames that are drawn.
  virtual void Paint(Painter& painter) = 0;
};

/// Draws nothing, but takes touches.
class NonDrawingGraphic : public Graphic {
public:
  NonDrawingGraphic() { raycastTarget = true; }

  void Paint(Painter&) override {}
};

}  // namespace Hometide
