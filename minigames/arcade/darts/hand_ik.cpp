#include "minigames/arcade/darts/hand_ik.h"

namespace Hometide::Dart {

constexpr float kFlick = 24;  // degrees for each square unit between hand and dart
constexpr float kLetGoDistance = 0.1f;

void HandIK::SetHoldPosition(Object& grip) {
  _holdPosition = grip;
  _firstPosition = grip.Position();
}

void HandIK::OnLateFrame() {
  if (!_holdPosition) return;
  const float distance = Distance(_firstPosition, _holdPosition->Position());
  // Once the dart has left them, the fingers fall loose rather than spread flat.
  hand->SetPose(distance < kLetGoDistance ? Art::HandPose::Pinch : Art::HandPose::Relaxed, 0.06f);
  hand->PlaceGrip(_firstPosition, GoalRotation(kFlick * distance * distance) * goalToHand);
  hand->AimArmAt(elbow->Position());
}

}  // namespace Hometide::Dart
