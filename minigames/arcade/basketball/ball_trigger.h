#pragma once

#include <string>

#include "engine/core/slot.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"

namespace Hometide::Basketballv2 {

/// On each ball: remembers that it has scored, and reports its first landing.
class BallTrigger : public Component, public ContactHandler {
public:
  static constexpr float kFlightLimit = 6;  ///< Seconds, after which a ball counts as landed wherever it is.

  Handle<Object> trailEffect;
  bool FirstScore = false;
  /// Raised once, with the floor's tag.
  Slot<std::string_view> OnTriggerEnterEvent;

  void OnThrown() {
    After(kFlightLimit, [this] { Land(); });
  }

  void OnCollisionEnter(const Collision& collision) override;

private:
  void Land();

  bool _landed = false;
};

/// Turns a ball's trail along its flight.
class ParticuleRotation : public Component {
public:
  explicit ParticuleRotation(RigidBody& ball) : _rigidBody(ball) {}

protected:
  void OnFrame() override;

private:
  Handle<RigidBody> _rigidBody;
};

}  // namespace Hometide::Basketballv2
