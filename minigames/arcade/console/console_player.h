#pragma once

#include "engine/canvas/label.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/scene/object.h"

namespace Hometide::Gameboy {

/// The base of the bird, the runner and the car. Time stands still until the first tap, and whichever comes
/// first of a crash and a win decides the level.
class ConsolePlayer : public Component, public ContactHandler2D {
public:
  Handle<Label> scoreText;
  Handle<Object> startText;  ///< Active until the first tap.
  Handle<Object> gameboyButton;
  Vec3 gameboyButtonPressPos{0};

  int Score() const { return _score; }

  bool HasStarted() const { return !startText->IsActive(); }

  bool HasCrashed() const { return _result == Result::Crashed; }

  bool HasWon() const { return _result == Result::Won; }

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

  // Each of these returns false, and does nothing, if the level is decided already.
  /// The failure screen follows by itself.
  bool Crash();
  /// The game's own finish follows, and ends with `Celebrate`.
  bool Win();
  Routine Celebrate();

private:
  enum class Result { None, Crashed, Won };

  Result _result = Result::None;
  int _score = 0;
};

}  // namespace Hometide::Gameboy
