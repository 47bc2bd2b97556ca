#pragma once

#include "minigames/hair/common/salon.h"
#include "minigames/hair/painting/paint_tool.h"
#include "minigames/hair/painting/paintable_texture.h"
#include "minigames/hair/painting/painting_hud.h"
#include "template/singleton_behaviour.h"

namespace Hometide::AndroidHairPainting {

/// Full painting of a mesh: the player sprays each part of the hair in its colour.
class HairPaintController : public SingletonBehaviour<HairPaintController> {
public:
  explicit HairPaintController(HairPaintingGame::FullLevel level) : level(std::move(level)) {}

  const HairPaintingGame::FullLevel level;

  float finishRatio = 97;              ///< Per cent of each part.
  float separatorRelaxation = 0.035f;  ///< What is this near a separator belongs to no part.
  /// Metres for a drag across the screen, per second of a frame.
  Vec2 spraySpeed{43, 76};
  float spraySmooth = 1;
  Vec2 horizontalLimit{-0.24f, 0.24f};
  Vec2 verticalLimit{0.6f, 1.28f};
  HairPaintingGame::SpherePainter painter{.radius = 0.085f};

  Handle<Hair::Salon> salon;
  Handle<HairPaintingGame::PaintableTexture> hair;
  Handle<Object> target;  ///< The aim, behind her.
  Handle<HairPaintingGame::PaintTool> tool;
  Handle<HairPaintingGame::PaintingHud> hud;

  bool IsContinue() const { return _isContinue; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  struct CustomColorCounter {
    HairPaintingGame::PaintableTexture::Region part;
    Color color;
    float countGoal;
  };

  void OnActiveColorChanged(int index);
  void MoveAim();
  /// Hair under the aim is felt at once, and sprayed when the wait is over.
  void Aim(bool canPaint);
  void UpdateProgress();
  void MouseUp();
  Routine LevelCompleted();

  std::vector<CustomColorCounter> _counters;
  bool _isButtonDown = false;
  bool _isContinue = true;
};

}  // namespace Hometide::AndroidHairPainting
