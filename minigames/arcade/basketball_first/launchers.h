#pragma once

#include "engine/animation/animator.h"
#include "minigames/arcade/basketball_first/ball.h"

namespace Hometide::Basketball {

/// What the father's and the girl's throws have in common.
class Launcher : public Component {
public:
  Handle<BallControll> ball;
  Handle<Object> target;
  Handle<Animator> anim;
  float h = 25;  ///< The apex, above the ball.
  float gravity = -18;

protected:
  /// Throws at a point `miss` away from the hoop, or at the hoop if no arc reaches that point.
  void Launch(Vec3 miss, float height);
};

/// The father's: throws as soon as a swipe is long enough.
class BallLauncher : public Launcher {
public:
  static constexpr const char* kSeenSwipeKey = "SwipeUpTut";

  float perfectShotTolerance = 20;         ///< Degrees between the swipe and the way to the hoop.
  float missedShotDistanceMultiplier = 1;  ///< The miss of a swipe at a right angle.
  float swipePercentage = 0.1f;            ///< The shortest swipe, as a share of the screen's height.
  Handle<Object> swipeUp;                  ///< The hint.
  Slot<> onThrown;

protected:
  void OnFrame() override;

private:
  void Throw(Vec2 swipe);

  Vec2 _pressPos{0};
  bool _shotBall = true;
};

/// The girl's: throws whenever she has her ball.
class GirlBallLauncher : public Launcher {
public:
  float aimAssist = 0.5f;  ///< The chance of an exact throw.

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Basketball
