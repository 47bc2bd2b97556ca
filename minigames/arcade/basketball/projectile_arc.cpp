/*
 * Places a fixed row of markers along the flight that BallLauncher computes, so that the preview
 * starts from the same calculation as the throw.
 */
#include "minigames/arcade/basketball/projectile_arc.h"

#include "minigames/kit/ball_launcher.h"

namespace Hometide::Basketballv2 {

constexpr float kTimeStretch = 1.4f;
constexpr float kLargestMarker = 0.3f;
constexpr Vec3 kOutOfSight{-999};

void ProjectileArc::OnCreate() {
  // 20 steps give (20 - 6) / 2 = 7 markers, the first of which stays at scale 0.
  for (int i = 0; i < (Iteration - 6) / 2; ++i)
    _arcSpheres.emplace_back(Instantiate(sphereTemplate, sphereParent.Get()).SetLocalScale(0));
}

void ProjectileArc::Clear(bool hide) {
  sphereParent->SetActive(!hide);
  shadowProjector->SetActive(!hide);
}

void ProjectileArc::DrawPath(Vec3 start, Vec3 target, float height, float gravity, Quat rotation) {
  object().SetRotation(rotation);
  const auto [velocity, flightTime] =
      MiniGame::BallLauncher::CalculateLaunchVelocity(start, target, height, gravity);
  Vec3 last = start;
  // The first marker would lie inside the ball.
  for (size_t marker = 1; marker < _arcSpheres.size(); ++marker) {
    // Marker 6 of 20 steps has a share of 0.6: it sits at 0.84 of the flight time, with a scale of
    // 0.12.
    const float share = 2.0f * marker / Iteration;
    const float t = flightTime * share * kTimeStretch;
    last = start + velocity * t + kUp * (gravity * t * t / 2);
    _arcSpheres[marker]->SetPosition(last).SetLocalScale(kLargestMarker * (1 - share));
  }
  const bool goesLong = last.x >= targetPosition->Position().x;
  // Moved away rather than switched off, since Clear sets whether it is active.
  shadowProjector->SetPosition(goesLong ? last + kRight * projectorDistance : kOutOfSight);
}

}  // namespace Hometide::Basketballv2
