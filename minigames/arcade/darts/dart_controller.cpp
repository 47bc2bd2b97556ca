#include "minigames/arcade/darts/dart_controller.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Hometide::Dart {

void DartController::OnFrame() {
  if (!IsFlying()) return;
  // The dart is rolled a quarter turn, which makes its own up the axis to pitch about.
  const Vec3 velocity = Rigidbody->velocity;
  dartModel->SetLocalRotation(AngleAxis(std::atan2(velocity.y, velocity.z) * kRadToDeg, kDown));
}

void DartController::OnFixedStep() {
  if (!IsFlying()) return;
  _flightSeconds += Time::Delta();
  const auto hit = Physics::Raycast({rayCastPoint->Position(), rayCastPoint->Forward()}, kRayLength);
  const PointArea* area = hit ? hit->object->Get<PointArea>() : nullptr;
  if (!area && _flightSeconds < kFlightLimit) return;
  _isTriggered = true;
  OnTriggeredPoint(*this, area);
}

}  // namespace Hometide::Dart
