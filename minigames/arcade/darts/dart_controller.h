#pragma once

#include "engine/core/slot.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "minigames/arcade/darts/point_area.h"

namespace Hometide::Dart {

/// One dart. In flight it pitches along its path and feels ahead for a scoring area.
class DartController : public Component {
public:
  static constexpr float kRayLength = 0.5f;
  static constexpr float kFlightLimit = 3;  ///< Seconds, after which it has missed.

  Handle<Object> HoldPosition;  ///< Where the hand grips it.
  Handle<Object> rayCastPoint;
  Handle<Object> dartModel;
  Handle<RigidBody> Rigidbody;

  /// Raised once. The area is null for a dart that met none.
  Slot<DartController&, const PointArea*> OnTriggeredPoint;

protected:
  void OnCreate() override { Rigidbody = object().Require<RigidBody>(); }

  void OnFrame() override;
  void OnFixedStep() override;

private:
  bool IsFlying() const { return !Rigidbody->isKinematic && !_isTriggered; }

  bool _isTriggered = false;
  float _flightSeconds = 0;
};

}  // namespace Hometide::Dart
