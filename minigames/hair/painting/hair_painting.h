#pragma once

#include <optional>

#include "engine/spline/spline_walker.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/painting/paint_tool.h"
#include "minigames/hair/painting/strand_painter.h"
#include "template/singleton_behaviour.h"

namespace Hometide::HairPaintingGame {

/// What full and lower painting of simulated strands have in common: a tool that turns to the head, and
/// paints at intervals.
class HairPainting : public SingletonBehaviour<HairPainting> {
public:
  float paintInterval = 0.03f;            ///< Seconds.
  float scissorsRadius = 0.085f;          ///< Of the paint, in metres.
  float hairTopY = Hair::kHeadY + 0.08f;  ///< Above it the tool tilts toward the crown.
  Vec2 scissorsYRange{0.58f, 1.3f};       ///< The lowest and highest path.
  float hairVeryTopY = 1.24f;             ///< From about here up the tool tints the scalp too.

  Handle<Hair::Salon> salon;
  Handle<Tressora::HairSimulation> simulation;
  Handle<PaintTool> tool;  ///< Its parent is carried along a path.

  bool gameStarted = false;
  bool isGameOver = false;
  bool isPointerDown = false;

  void PaintHair();

protected:
  /// Colours the hair for the first time, once its buffers are there.
  virtual StrandPainter PrepareHair() = 0;
  virtual void OnPress() = 0;
  virtual void OnHold() = 0;
  virtual void StopTool() = 0;

  void SetPaintedColor(Color color, int index);
  /// Paints if the interval is over, and returns whether it was.
  bool PaintWhenDue();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

  std::optional<StrandPainter> _painter;

private:
  Routine StartSequence();
  Quat FacingRotation() const;

  Color _paintedColor;
  int _paintedColorIndex = 0;
  float _nextPaintTime = 0;
};

}  // namespace Hometide::HairPaintingGame
