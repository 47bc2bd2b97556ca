/*
 * Ends each flight once, at the floor or at the time limit, and points the trail along the
 * movement.
 */
#include "minigames/arcade/basketball/ball_trigger.h"

#include "minigames/arcade/court/court.h"

namespace Hometide::Basketballv2 {

void BallTrigger::OnCollisionEnter(const Collision& collision) {
  if (collision.object.tag == Court::kFloorTag) Land();
}

void BallTrigger::Land() {
  // Bounces and the timer come here again; without this a ball would be counted twice.
  if (std::exchange(_landed, true)) return;
  OnTriggerEnterEvent(Court::kFloorTag);
  trailEffect->SetActive(false);
}

void ParticuleRotation::OnFrame() {
  constexpr float kSlowest = 2;  // units per second
  const Vec3 velocity = _rigidBody->velocity;
  if (Length(velocity) >= kSlowest)
    object().SetRotation(AngleAxis(std::atan2(velocity.x, velocity.y) * kRadToDeg, kRight));
}

}  // namespace Hometide::Basketballv2
