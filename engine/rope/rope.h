#pragma once

#include <vector>

#include "engine/core/slot.h"
#include "engine/rope/rope_path.h"
#include "engine/scene/object.h"

namespace Hometide {

class RopeSolver;

/// What a rope is made from.
struct RopeBlueprint {
  static constexpr float kInverseMass = 10;  ///< Of each free particle, in 1/kg.

  std::vector<Vec3> points;      ///< One for each particle, at least two, in the rope object's space.
  float radius = 0.05f;          ///< What other ropes and colliders keep clear of.
  float slack = 1;               ///< Rest lengths, as a share of the distances between the points.
  float stretchCompliance = 0;   ///< Metres that a segment gives for each newton.
  float bendCompliance = 0.01f;  ///< The same for a particle pushed out of line; higher is limper.
  int phase = 0;                 ///< Ropes collide only when their phases differ.

  /// `count` points evenly spread along a smooth curve through `corners`.
  static std::vector<Vec3> Through(const std::vector<Vec3>& corners, int count);
};

struct RopeParticle {
  Vec3 position{0};  ///< In the world.
  Vec3 velocity{0};
  float inverseMass = RopeBlueprint::kInverseMass;  ///< At 0 the solver leaves it where the game puts it.
};

/// A chain of particles, moved by a `RopeSolver`. It is laid out where its object stands in the first
/// frame and lives in world space from then on.
class Rope : public Component {
public:
  /// Raised at the start of every substep with its length in seconds: the place to move pinned particles.
  Slot<float> onSubstep;

  Rope(RopeSolver& solver, RopeBlueprint blueprint);

  const RopeBlueprint& Blueprint() const { return _blueprint; }

  void SetPhase(int phase) { _blueprint.phase = phase; }

  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  RopeParticle& Particle(int index) { return _particles.at(index); }

  const std::vector<RopeParticle>& Particles() const { return _particles; }

  /// Puts a particle somewhere at rest, without its being seen on the way.
  void Teleport(int index, Vec3 position);
  /// From now on the particle keeps its place relative to `anchor`.
  void Attach(int index, Object& anchor);

  float RestLength() const;
  float CurrentLength() const;

  /// The smoothed curve: as the last step left it within a fixed step, and as it is drawn otherwise.
  RopePath Path() const;

protected:
  void OnFirstFrame() override;

private:
  friend class RopeSolver;

  struct Attachment {
    int index = 0;
    Handle<Object> anchor;
    Vec3 offset{0};
  };

  void BeginStep();
  void FollowAnchors(float shareOfStep);
  void SolveStretch(float seconds);
  void SolveBend(float seconds);

  RopeBlueprint _blueprint;
  std::vector<RopeParticle> _particles;
  std::vector<float> _restLengths;
  std::vector<Vec3> _stepStart;
  std::vector<Attachment> _attachments;
  bool _laidOut = false;
};

}  // namespace Hometide
