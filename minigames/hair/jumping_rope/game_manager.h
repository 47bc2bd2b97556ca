#pragma once

#include <string>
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
  /// Shares of `ropeSpeed`, one for each turn and then over again, each turn counted from the top; none is
  /// steady.
  std::vector<float> rhythm;
  float speedUp = 0;              ///< Degrees a second added to the turn by each good jump.
  float swingPerSquaredPace = 0;  ///< The force field's swing at a turn a second; it grows with the pace.
  std::string call = "Tap to Jump!";

  Handle<RopeSolver> ropeSolver;
  Handle<Rope> ropePath;
  std::vector<Handle<Object>> ropeEndPoints;
  Handle<Object> ropeForceField;
  Handle<Art::Person> girl;
  Handle<Object> girlLegCollider;
  std::vector<Handle<Graphic>> scoreUI;  ///< One mark for each jump that it takes to win.
  Slot<Graphic&> onScored;
  Slot<bool> onGameOver;
  Slot<int> onTurn;  ///< A turn begins at the top, with its number from 0.

  int Score() const { return _score; }

  /// Degrees a second of the turn in hand.
  float TurnSpeed() const;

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
  int _turn = 0;  ///< Turns begun, each from the top.
  bool _isInvincible = true;
  bool _isGameOver = true;
};

}  // namespace Hometide::JumpingRope
