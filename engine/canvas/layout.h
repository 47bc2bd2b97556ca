#pragma once

#include "engine/canvas/rect_transform.h"

namespace Hometide {

/// Arranges the active rectangles directly below its object in centred rows, and takes their size.
class Layout : public Component {
public:
  static constexpr int kRow = 1 << 20;
  static constexpr int kColumn = 1;

  int perRow;
  Vec2 spacing;
  Insets padding;

  /// `kRow`, `kColumn`, or the number of columns of a grid.
  explicit Layout(int perRow, float spacing = 0) : perRow(perRow), spacing(spacing) {}

  /// Runs by itself once a frame.
  void Arrange();

protected:
  void OnEnable() override { Arrange(); }

  void OnLateFrame() override { Arrange(); }
};

/// Keeps its rectangle, which fills a screen canvas, within the screen's safe area.
class SafeAreaFitter : public Component {
protected:
  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override;
};

}  // namespace Hometide
