#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_contacts.h"

namespace Hometide {

/// While it runs, it accelerates the ropes of the solvers that list it along its object's forward axis.
class RopeForceField : public Component {
public:
  float acceleration;  ///< m/s².

  explicit RopeForceField(float acceleration) : acceleration(acceleration) {}
};

/// Moves its ropes in every fixed step, in world space, and never lets one pass through another.
/// Every field may be changed at any time.
class RopeSolver : public Component {
public:
  Vec3 gravity{0, -9.81f, 0};
  float damping = 1;  ///< The rate at which speed is lost, per second.
  int substeps = 12;
  int collisionIterations = 2;
  std::vector<Handle<Collider>> colliders;  ///< Spheres, capsules and boxes that push the particles out.
  std::vector<Handle<RopeForceField>> forceFields;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class Rope;
  struct System;

  void Step(float seconds);
  Vec3 Acceleration() const;

  std::vector<Handle<Rope>> _ropes;
  RopeContacts _contacts;
};

}  // namespace Hometide
