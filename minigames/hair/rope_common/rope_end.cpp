/*
 * Draws a run of rope particles after the object at each substep of the rope. Carried particles
 * have an inverse mass of zero, which leaves their movement to Step, and Step is subscribed only
 * while the component is enabled.
 */
#include "minigames/hair/rope_common/rope_end.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Hometide::RopeGames {
namespace {

constexpr float kPullRate = 20;          // share of the way left, per second
constexpr float kColumnSpacing = 0.05f;  // units

struct Phases {
  int next = 1;
};

}  // namespace

Routine RopeEnd::TakeRope() {
  _rope->SetPhase(PerRun<Phases>().next++);
  SetEnabled(false);
  ChangePinnedParticle(_rope->ParticleCount() - 1);
  co_await WaitFrames(2);
  SetEnabled(true);
  object().SetParent(nullptr);
}

float RopeEnd::PointerXAt(float z) {
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position());
  return Plane{kBack, kForward * z}.Intersect(ray).value_or(ray.origin).x;
}

void RopeEnd::OnEnable() { _rope->onSubstep.Add(this, &RopeEnd::Step); }

void RopeEnd::OnDisable() {
  if (_rope) _rope->onSubstep.Remove(this);
}

void RopeEnd::ChangePinnedParticle(int index) {
  // The old run is freed before the index changes, because the index is what finds it.
  SetPinnedInverseMass(RopeBlueprint::kInverseMass);
  _pinnedParticleIndex = std::clamp(index, 0, _rope->ParticleCount() - 1);
  SetPinnedInverseMass(0);
}

void RopeEnd::SetPinnedInverseMass(float inverseMass) {
  // The root is never reached, and index 0 carries none: with a count of 3, index 35 takes 35, 34
  // and 33, but index 2 takes just 2 and 1.
  for (int i = 0; i < std::min(_pinnedParticleCount, _pinnedParticleIndex); ++i) {
    _rope->Particle(_pinnedParticleIndex - i).inverseMass = inverseMass;
  }
}

void RopeEnd::Step(float stepTime) {
  for (int i = 0; i < std::min(_pinnedParticleCount, _pinnedParticleIndex); ++i) {
    RopeParticle& particle = _rope->Particle(_pinnedParticleIndex - i);
    const Vec3 target = object().Position() + kUp * (kColumnSpacing * static_cast<float>(i));
    particle.position = Lerp(particle.position, target, kPullRate * stepTime);
    particle.velocity = kZero;
  }
}

}  // namespace Hometide::RopeGames
