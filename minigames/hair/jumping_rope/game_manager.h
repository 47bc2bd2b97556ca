#pragma once

#include <vector>

#include "art/family/person.h"
#include "engine/canvas/graphic.h"
#include "engine/rope/rope_solver.h"
#include "template/singleton_behaviour.h"

namespace Hometide::JumpingRope {

/// Degrees across for degrees from bottom to top, and back.
float CalculateHorizontalFOV(float verticalFOV, float aspect);
float CalculateVerticalFOV(float horizontalFOV, float aspect);

/// Turns the rope and judges the jumps: the girl must be in the air each time that it passes her legs.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  float cameraHorizontalFOV = 36.5f;          ///< Degrees that the camera leans towards.
  float gameStartDelay = 0.2f;                ///< Seconds from the first tap to the first turn.
  float girlLeftLegOffset = 1.25f;            ///< The leg line lies at minus this z in the rope's space.
  float girlLegColliderOffset = 0.09f;        ///< Units along z, on a failure.
  float jumpSpeed = 0.5f;                     ///< Seconds in the air.
  float jumpDelay = 0.6f;                     ///< Seconds until the next jump.
  float ropeSpeed = 360;                      ///< Degrees a second.
  float ropeEndPointsRotationRadius = 0.31f;  ///< Units.
  float ropeMiddlePointRotationOffset = 90;   ///< Degrees by which the force field leads the ends.
  float ropeEndPointsRotation = 0;            ///< Degrees from +z towards up.
  float closingTilt = 10;                     ///< Degrees further down that the camera looks at a win.

  Handle<RopeSolver> ropeSolver;
  Handle<Rope> ropePath;
  std::vector<Handle<Object>> ropeEndPoints;
  Handle<Object> ropeForceField;
  Handle<Art::Person> girl;
  Handle<Object> girlLegCollider;
  std::vector<Handle<Graphic>> scoreUI;  ///< One mark for each jump that it takes to win.
  Slot<Graphic&> onScored;
  Slot<bool> onGameOver;

  int Score() const { return _score; }

  /// The rope is not turning: before the first tap, and after the last jump.
  bool IsGameOver() const { return _isGameOver; }

protected:
  void OnCreate() override;

  void OnFirstFrame() override { StartRoutine(Begin()); }

  void OnFixedStep() override;
  void OnFrame() override;

private:
  Routine Begin();
  void GirlJump();
  void TurnRope();
  void JudgeCrossing();
  Routine GameOver(bool success);

  std::vector<Vec3> _ropeEndPointsCenter;
  float _ropePrevMiddlePointZ = 1;
  float _inAirTime = 0;
  float _nextJumpTime = 0;
  int _score = 0;
  bool _isInvincible = true;
  bool _isGameOver = true;
};

}  // namespace Hometide::JumpingRope
