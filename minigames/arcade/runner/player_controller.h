#pragma once

#include "minigames/arcade/console/console_player.h"

namespace Hometide::Gameboy {

/// The runner. It jumps under a carrier that it moves forward, and the game's time runs ever faster.
class PlayerController : public ConsolePlayer {
public:
  static constexpr int kCountersToWin = 10;

  float jumpForce = 700;      ///< For one fixed step.
  float horizontalSpeed = 5;  ///< Units/s.
  float timeToBoost = 5;      ///< Real seconds between speed-ups.
  float boostAmount = 0.15f;  ///< Added to the time scale by each.
  LayerMask layerMask = 0;    ///< What the ground test sees.
  ObjectTemplate flag;

  bool IsGrounded() const;
  void OnTriggerEnter(Collider2D& other) override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Jump();
  Routine Finish();

  float _nextBoost = 0;
  int _obstacleCount = 0;
  bool _gameOver = false;
};

}  // namespace Hometide::Gameboy
