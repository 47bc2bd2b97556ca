#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Hometide::Playtest {

/// All that a scripted player can do to the game: touch the screen, at a person's pace and in real time.
/// Points are pixels from the bottom left, and are kept on the screen.
class Hand {
public:
  static constexpr float kPressInterval = 0.25f;  ///< Seconds from one press of a finger to its next.
  static constexpr float kTapSeconds = 0.06f;
  static constexpr float kShortestMove = 0.05f;  ///< Seconds.

  Routine Press(Vec2 point, int finger = 0);
  Routine MoveTo(Vec2 point, float seconds = 0.4f, int finger = 0);
  /// Moves to a point that may itself move, or depend on what is being dragged.
  Routine Follow(std::function<Vec2()> point, float seconds, int finger = 0);
  Routine Release(int finger = 0);

  Routine Tap(Vec2 point);
  /// Presses, moves, rests a moment and lets go.
  Routine Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  /// Lets go while still moving.
  Routine Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);

  /// Where a finger that is down is.
  Vec2 Position(int finger = 0) const;

  const std::vector<Finger>& Fingers() const { return _fingers; }

  void LiftAll() { _fingers.clear(); }

private:
  std::vector<Finger> _fingers;
  float _nextPress = 0;
};

/// Where the main camera shows a point of the world.
Vec2 OnScreen(Vec3 world);
/// The middle of a canvas element, or else where the main camera shows the object's origin.
Vec2 OnScreen(const Object& object);
/// The point at these shares of the screen's width and height.
Vec2 ScreenShare(float x, float y);

}  // namespace Hometide::Playtest
