#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Hometide {

/// Draws a sprite, or without one a plain rectangle. A sprite with a border is sliced: its rim keeps its
/// size.
class Picture : public Graphic {
public:
  /// `Grow` is `FromLeft` for a pill: it is shortened instead of cut, so both of its ends stay round.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise, Grow };

  Sprite sprite;
  bool preserveAspect = false;
  bool hollow = false;         ///< Leaves out the middle slice, where something else covers it anyway.
  float fillAmount = 1;        ///< The share that is shown.
  Fill fill = Fill::FromLeft;  ///< The turning fills start at the top.
  MaterialRef material;        ///< See `Brush`.

  explicit Picture(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

  void Paint(Painter& painter) override;

private:
  void PaintSlices(Painter& painter, Rect area, Rect shown) const;
  void PaintSector(Painter& painter, Rect area) const;
};

}  // namespace Hometide
