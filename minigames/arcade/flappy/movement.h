#pragma once

#include "minigames/arcade/console/console_player.h"

namespace Hometide::Gameboy {

/// The bird. It rises and falls under a carrier that it moves forward.
class Movement : public ConsolePlayer {
public:
  static constexpr int kColumnsToWin = 5;

  float gravity = 4;             ///< Units/s².
  float jumpForce = 2.5f;        ///< The units/s upward that a tap gives.
  float horizontalSpeed = 1.5f;  ///< Units/s.
  Handle<Object> finishLine;     ///< Inactive until the win.

  void OnTriggerEnter(Collider2D& other) override;

protected:
  void OnFrame() override;

private:
  void Flap();
  float Tilt() const;
  Routine Finish();

  float _verticalSpeed = 0;
  bool _tweeningRotation = false;
  bool _gameOver = false;
};

}  // namespace Hometide::Gameboy
