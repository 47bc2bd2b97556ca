#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Hometide::WaterRing {

/// The toy's button: a tap anywhere blows a jet from this object's position.
class AddForceToRings : public Component {
public:
  static constexpr const char* kPushed = "isPushed";

  std::vector<Handle<RigidBody>> ringsInfluencedByPushing;
  float explosionForce = 3.4f;  ///< An impulse.
  float explosionRadius = 9;
  float upwardsModifier = 1.5f;
  Handle<ParticleSystem> particleSystem;
  Handle<Animator> buttonAnim;
  /// The hands that hold the toy: their thumbs come down at each tap.
  std::vector<Handle<SkinnedMeshRenderer>> thumbs;

  void AddExplosiveForceToRings();

protected:
  void OnFrame() override;
};

}  // namespace Hometide::WaterRing
