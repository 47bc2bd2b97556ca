#pragma once

#include "engine/animation/clip_player.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/tool_walker.h"
#include "template/singleton_behaviour.h"

namespace Hometide::HairCuttingGame {

/// What cutting strands and cutting meshes have in common. Dragging sideways works the scissors' speed like a
/// joystick, they snip while the finger is down, and the level is won at the end of their path.
class ScissorsDriver : public SingletonBehaviour<ScissorsDriver> {
public:
  /// x: metres a second for a drag across the screen; the path runs to the viewer's left. y: metres that the
  /// path rises for a drag up the screen, per second of a frame.
  Vec2 scissorsSpeed{-1.4f, 30};
  float scissorsMaxSpeed = 0.16f;              ///< Metres a second.
  Vec2 scissorsYRange{0.66f, 0.9f};            ///< The lowest and highest path.
  float pointerMinHorizontalMovement = 0.05f;  ///< A share of the screen's width.
  float cameraDistance = 1.85f;
  float cameraRise = 0;   ///< Metres above the scissors, looking down at them.
  float cameraTrail = 0;  ///< Metres behind them along their path, looking on ahead.

  Handle<Hair::Salon> salon;
  Handle<Hair::ToolWalker> scissorsBezierWalker;
  Handle<Object> scissorsCutZone;
  Handle<ClipPlayer> scissorsAnim;  ///< Raises "ScissorsClosed".
  Handle<Object> guideLine;

  bool gameStarted = false;
  bool isGameOver = false;
  bool isPointerDown = false;

  /// One snip.
  void CutHair();

protected:
  /// Returns whether any hair fell.
  virtual bool Snip() = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  void Steer();
  void StopScissors();
  Routine EndRoutine();

  float _lastScissorsAnimTime = 0;
  Vec2 _initialPointerPos{0};
};

}  // namespace Hometide::HairCuttingGame
