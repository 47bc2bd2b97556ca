/*
 * Steps each running solver once per physics phase. A step gathers the ropes that are running and
 * laid out, hands their particles to the contact set, and splits the time into substeps. In each
 * substep forces move the particles, bend and stretch solving corrects them, and collision passes
 * push them apart before the contacts close the substep.
 */
#include "engine/rope/rope_solver.h"

#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/rope/rope_obstacle.h"
#include "engine/scene/live.h"

namespace Hometide {

struct RopeSolver::System {
  System() {
    AtPhase(Phase::Physics, [] {
      // Copied, because a step runs rope callbacks that may enable or disable a solver and so
      // change the list.
      for (RopeSolver* solver : std::vector(Live<RopeSolver>::All())) solver->Step(Time::FixedDelta());
    });
  }
};

void RopeSolver::OnEnable() {
  PerRun<System>();
  Live<RopeSolver>::Add(*this);
}

void RopeSolver::OnDisable() { Live<RopeSolver>::Remove(*this); }

Vec3 RopeSolver::Acceleration() const {
  Vec3 sum = gravity;
  for (const auto& field : forceFields) {
    if (field && field->IsRunning()) sum += field->object().Forward() * field->acceleration;
  }
  return sum;
}

void RopeSolver::Step(float seconds) {
  std::vector<Rope*> ropes;
  _contacts.Clear();
  for (const auto& rope : _ropes) {
    if (!rope || !rope->IsRunning() || !rope->_laidOut) continue;
    ropes.push_back(&*rope);
    rope->BeginStep();
    _contacts.AddRope(rope->_particles, rope->_blueprint);
  }
  std::vector<RopeObstacle> obstacles;
  for (const auto& collider : colliders) {
    if (collider && collider->IsRunning()) obstacles.emplace_back(*collider);
  }

  const float substep = seconds / static_cast<float>(substeps);
  const Vec3 gain = Acceleration() * substep;
  // Exponential decay makes the loss independent of the substep count: at damping 1, twelve
  // factors over 0.02 s multiply to exp(-0.02), about 0.98.
  const float kept = std::exp(-damping * substep);
  for (int i = 1; i <= substeps; ++i) {
    _contacts.Find();
    for (Rope* rope : ropes) {
      // With twelve substeps the fraction climbs from 1/12 to exactly 1.
      rope->FollowAnchors(static_cast<float>(i) / static_cast<float>(substeps));
      rope->onSubstep(substep);
      for (RopeParticle& particle : rope->_particles) {
        if (particle.inverseMass > 0) particle.position += (particle.velocity * kept + gain) * substep;
      }
      rope->SolveBend(substep);
      rope->SolveStretch(substep);
    }
    for (int iteration = 0; iteration < collisionIterations; ++iteration) {
      for (const RopeObstacle& obstacle : obstacles) {
        for (Rope* rope : ropes) obstacle.PushOut(rope->_particles, rope->_blueprint.radius);
      }
      _contacts.Separate();
    }
    _contacts.FinishSubstep(substep);
  }
}

}  // namespace Hometide
