#pragma once

#include "engine/core/slot.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace Hometide::Basketball {

namespace TagControl {
inline constexpr std::string_view Ball = "Ball";  ///< The father's.
inline constexpr std::string_view GirlBall = "GirlBall";
}  // namespace TagControl

/// The father's or the girl's ball. It comes back to where it started a while after each landing.
class BallControll : public Component, public ContactHandler {
public:
  static constexpr float kFlightLimit = 6;  ///< Seconds, after which it counts as landed wherever it is.

  float returnDelay = 1.1f;  ///< Seconds from the landing until it is back.
  float readyDelay = 0;      ///< Seconds from then until it may be thrown.
  Slot<> onLanded;

  bool IsInHand() const { return _inHand; }

  /// Thrown, and not down yet.
  bool IsFlying() const { return !_inHand && !_touchedFloor; }

  void Throw(Vec3 target, float height, float gravity);
  /// Lets it roll away, never to come back.
  void Abandon();
  void ShowTrail(bool shown);

  void OnCollisionEnter(const Collision& collision) override;

private:
  Routine FlyAndReturn();

  bool _inHand = true;
  bool _touchedFloor = false;
};

/// Keeps its object on a ball while it flies, and else on a point of rest. People look at it.
class BallWatch : public Component {
public:
  Handle<BallControll> ball;
  Vec3 rest{0};

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Basketball
