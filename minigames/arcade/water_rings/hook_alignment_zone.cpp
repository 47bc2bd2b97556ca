/*
 * Steers the rings inside the zone at each physics step. Entering lists a ring once and settles
 * whether it will be pulled as well as levelled; leaving drops it, so a return draws that chance
 * afresh.
 */
#include "minigames/arcade/water_rings/hook_alignment_zone.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "minigames/arcade/water_rings/ring.h"

namespace Hometide::WaterRing {
namespace {

constexpr float kLevelEnough = 0.75f;  // The cosine of the tilt.
constexpr float kTorquePerRadian = 0.3f;
constexpr float kPullChance = 0.6f;
constexpr float kOverTheHook = 0.15f;  // Sideways; nearer than this a ring is braked instead of pulled.
constexpr float kStrongestPull = 0.5f;

void TurnLevel(RigidBody& ring) {
  const Vec3 up = ring.object().Rotation() * kUp;
  // Either face may be uppermost, hence the absolute value; 0.75 allows about 41 degrees of tilt.
  if (std::abs(up.y) >= kLevelEnough) return;
  const Vec3 goal = up.y > 0 ? kUp : kDown;
  ring.AddTorque(Normalized(Cross(up, goal)) * Angle(up, goal) * kDegToRad * kTorquePerRadian);
}

}  // namespace

void HookAlignmentZone::OnTriggerEnter(Collider& other) {
  RigidBody* body = RingOfHole(other);
  if (!body || std::ranges::any_of(_rings, [body](const Visitor& ring) { return &*ring.body == body; }))
    return;
  _rings.push_back({body, Random::Value() < kPullChance});
}

void HookAlignmentZone::OnTriggerExit(Collider& other) {
  std::erase_if(_rings, [body = RingOfHole(other)](const Visitor& ring) { return &*ring.body == body; });
}

void HookAlignmentZone::OnFixedStep() {
  for (const Visitor& ring : _rings) {
    TurnLevel(*ring.body);
    if (ring.shouldAffectPosition) Pull(*ring.body);
  }
}

void HookAlignmentZone::Pull(RigidBody& ring) const {
  const Vec3 offset = object().Position() - ring.object().Position();
  if (std::abs(offset.x) >= kOverTheHook) {
    // Height shares the clamp: an offset of (0.6, 0.8) shrinks to (0.3, 0.4), so the sideways
    // force is 0.3.
    ring.AddForce(kRight * ClampMagnitude(WithZ(offset, 0), kStrongestPull).x);
  } else {
    // Brakes sideways drift only, leaving the ring's sinking alone.
    ring.AddForce(-WithY(ring.velocity, 0));
  }
}

}  // namespace Hometide::WaterRing
