/*
 * Builds the floors, balls, trigger zones and bowls that the 3D physics tests share. Each helper
 * creates a named object and returns its collider or body, from which a test reaches the object.
 * The names matter, since contact logs record them.
 */
#pragma once

#include "engine/physics/physics.h"
#include "tests/engine/physics/contact_log.h"
#include "tests/support/engine_test.h"

namespace Hometide {

using ContactLog = BasicContactLog<Collider, Vec3>;

/// A floor whose top is at height 0.
inline BoxCollider& AddFloor() { return NewObject("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(40, 1, 40)); }

inline RigidBody& AddBall(Vec3 position, float radius = 0.5f) {
  Object& ball = NewObject("Ball", position);
  ball.Add<SphereCollider>(radius);
  return ball.Add<RigidBody>();
}

inline BoxCollider& AddZone(Vec3 position, Vec3 size = kOne) {
  BoxCollider& zone = NewObject("Zone", position).Add<BoxCollider>(size);
  zone.isTrigger = true;
  return zone;
}

/// The lower half of a sphere about the object's origin.
inline MeshCollider& AddBowl(Vec3 position, float radius) {
  constexpr uint32_t kRings = 8;
  constexpr uint32_t kSpokes = 24;
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  // Ring 0 is the rim and ring 8 gathers all its points at the bottom. The 9 rings of 24 make 216
  // points.
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
      points.push_back(Euler({90.0f * ring / kRings, 360.0f * spoke / kSpokes, 0}) * kForward * radius);
      const uint32_t here = ring * kSpokes + spoke;
      // Wraps round, so spoke 23 joins up with spoke 0.
      const uint32_t next = ring * kSpokes + (spoke + 1) % kSpokes;
      // The rim has no ring before it, and here - kSpokes would wrap below zero. Each later ring
      // adds two triangles per spoke.
      if (ring > 0)
        indices.insert(indices.end(), {here, next, here - kSpokes, next, next - kSpokes, here - kSpokes});
    }
  }
  return NewObject("Bowl", position).Add<MeshCollider>(points, indices);
}

}  // namespace Hometide
