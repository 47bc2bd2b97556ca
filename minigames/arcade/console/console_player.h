#pragma once

#include <optional>

#include "engine/canvas/label.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/scene/object.h"

namespace Hometide::Gameboy {

/// The base of the bird, the runner and the car. Time stands still until the first tap. A crash decides the
/// level until the win's celebration begins: one during the finish after the last counter still loses.
class ConsolePlayer : public Component, public ContactHandler2D {
public:
  Handle<Label> scoreText;
  Handle<Object> startText;  ///< Active until the first tap.
  Handle<Object> gameboyButton;
  Vec3 gameboyButtonPressPos{0};

  int Score() const { return _score; }

  bool HasStarted() const { return !startText->IsActive(); }

  bool HasCrashed() const { return _playerDied; }

  /// The finish has begun, and no crash has ended it.
  bool HasWon() const { return _finish.has_value() && !_playerDied; }

protected:
  static constexpr float kPressSeconds = 0.15f;

  void OnFirstFrame() override;
  void OnDisable() override;

  bool TakesInput() const;
  /// Lets time run, if it does not yet.
  void StartGame();
  /// The button, the thumb and the haptic.
  void PressButton();
  void AddPoint();

  /// Runs once, and not once the celebration has begun: it stops the finish, if one runs, and the failure
  /// screen follows by itself. Returns whether it ran.
  bool Crash();
  /// Starts the game's own finish, which ends with `Celebrate`, unless the player has crashed or a finish
  /// has begun already.
  void Win(Routine finish);
  Routine Celebrate();

private:
  int _score = 0;
  bool _playerDied = false;
  bool _celebrating = false;
  std::optional<RoutineId> _finish;
};

}  // namespace Hometide::Gameboy
