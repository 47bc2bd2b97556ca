#pragma once

#include "engine/canvas/rect_transform.h"

namespace Hometide {

/// Arranges the active rectangles directly below its object in rows, and takes their size.
class Layout : public Component {
public:
  static constexpr int kRow = 1 << 20;
  static constexpr int kColumn = 1;

  int perRow;
  Vec2 spacing;
  Insets padding;
  float alignment = 0.5f;  ///< Where a shorter row lies: 0 left, 1 right.

  /// `kRow`, `kColumn`, or the number of columns of a grid.
  explicit Layout(int perRow, float spacing = 0) : perRow(perRow), spacing(spacing) {}

  /// Runs by itself once a frame.
  void Arrange();

protected:
  void OnEnable() override { Arrange(); }

  void OnLateFrame() override { Arrange(); }
};

/// Makes its rectangle as high as the text of its `Label`, or for a label that does not wrap, as large.
class ContentFitter : public Component {
public:
  /// Runs by itself once a frame.
  void Fit();

protected:
  void OnEnable() override { Fit(); }

  void OnLateFrame() override { Fit(); }
};

/// Keeps its rectangle, which fills a screen canvas, within the screen's safe area.
class SafeAreaFitter : public Component {
protected:
  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override;
};

}  // namespace Hometide
