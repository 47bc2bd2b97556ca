#pragma once

#include "minigames/hair/common/tool_walker.h"
#include "minigames/hair/painting/hair_painting.h"
#include "minigames/hair/painting/levels.h"
#include "minigames/hair/painting/painting_hud.h"

namespace Hometide::HairPaintingGame {

/// A dip-dye: the tool paints all the time, and goes round the head while the screen is held.
class LowerPainting : public HairPainting {
public:
  explicit LowerPainting(DipDyeLevel level) : level(level) { scissorsRadius *= 2.0f / 3; }

  const DipDyeLevel level;

  float assistedPaintBrushSpeed = 0.15f;  ///< Metres a second.
  float cameraDistance = 1.85f;

  Handle<Hair::ToolWalker> walker;
  Handle<DyeGuide> guide;

protected:
  StrandPainter PrepareHair() override;
  void OnPress() override;
  void OnHold() override;
  void StopTool() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  Routine EndRoutine();
};

}  // namespace Hometide::HairPaintingGame
