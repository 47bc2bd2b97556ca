#pragma once

#include "engine/core/slot.h"
#include "minigames/arcade/bowling/move_left_and_right.h"
#include "minigames/arcade/bowling/pins.h"
#include "minigames/kit/shot_icons.h"
#include "minigames/kit/singleton.h"

namespace Hometide::ToiletPaperBowling {

/// Counts the tries, brings the ball back after each, and ends the level.
class GameManager : public MiniGame::SingletonBehaviour<GameManager> {
public:
  static constexpr int MaxAmountOfTries = 3;
  static constexpr float kCountDown = 2.5f;  ///< Seconds for the pins to settle.
  static constexpr float kLongestRoll = 6;   ///< Seconds after which a ball that reached nothing has missed.

  std::vector<Handle<Pins>> pins;
  Handle<MoveLeftAndRight> ball;
  Vec3 force{0};  ///< Acts for one fixed step.
  MiniGame::ShotIcons tryIcons;
  Slot<bool> onDecided;

  bool IsMoving() const { return _isMoving; }

  int AmountOfTries() const { return _amountOfTries; }

  /// A tap: it is ignored during a roll, and after the last.
  void Roll();

  void BeginCountDown() { _timeToCount = kCountDown; }

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  bool AreAllPinsDown() const;
  void Decide(bool won);

  int _amountOfTries = 0;
  bool _isMoving = false;
  float _timeToCount = 0;
  bool _isGameOver = false;
};

}  // namespace Hometide::ToiletPaperBowling
