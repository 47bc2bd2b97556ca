#pragma once

#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/tool_walker.h"
#include "minigames/hair/painting/paint_tool.h"
#include "minigames/hair/painting/paintable_texture.h"
#include "minigames/hair/painting/painting_hud.h"
#include "minigames/kit/singleton.h"

namespace Hometide::AndroidHairDipDye {

/// Lower painting of a mesh: while the screen is held a can sprays its way round the head, to the very end.
class GameManager : public MiniGame::SingletonBehaviour<GameManager> {
public:
  float sprayCanMaxSpeed = 0.15f;  ///< Metres a second.
  float sprayReach = 0.17f;        ///< Short of the hair on the far side.
  Vec3 cameraOffset{0.3f, 0.15f, 1.85f};
  HairPaintingGame::SpherePainter painter;

  Handle<Hair::Salon> salon;
  Handle<HairPaintingGame::PaintableTexture> hair;
  Handle<Hair::ToolWalker> sprayCanBezierWalker;
  Handle<HairPaintingGame::PaintTool> sprayCan;
  Handle<HairPaintingGame::DyeGuide> guide;

  bool isGameOver = false;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  Routine StartSequence();
  void StopCan();
  Routine EndRoutine();
};

}  // namespace Hometide::AndroidHairDipDye
