#pragma once

#include "minigames/hair/painting/hair_painting.h"
#include "minigames/hair/painting/painting_hud.h"

namespace Hometide::HairPaintingGame {

/// The player drags the tool over the hair, to copy a style in two to four colours.
class FullPainting : public HairPainting {
public:
  /// Throws `std::invalid_argument` unless the level has two to four colours, with a line
  /// between each two.
  explicit FullPainting(FullLevel level);

  const FullLevel level;

  float winScore = 96;               ///< Per cent.
  float scoreCheckInterval = 0.25f;  ///< Seconds between two waits for the GPU.
  float separatorRelaxation = 0.045f;
  Vec2 visibleHairRange{50, 310};  ///< Scalp angles.
  /// Metres for a drag across the screen, per second of a frame: at 60 frames the tool follows the finger.
  /// The scene sets it from where the level's camera stands.
  Vec2 scissorsSpeed{52, 76};
  float scissorsMaxSpeed = 4;  ///< Metres a second.

  Handle<SplineWalker> walker;
  Handle<PaintingHud> hud;

  /// The correct share of the hair, when it was last read.
  float Score() const { return _score; }

protected:
  StrandPainter PrepareHair() override;
  void OnPress() override;
  void OnHold() override;
  void StopTool() override;
  void OnCreate() override;
  void OnLateFrame() override;

private:
  void OnActiveColorChanged(int index);
  void FollowFinger();
  Routine EndRoutine();

  float _score = 0;
  float _nextScoreCheck = 0;
  bool _shouldCheckScore = false;
};

}  // namespace Hometide::HairPaintingGame
