#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace Hometide {

/// Where a ray or a swept sphere met a collider. The pointers hold until the frame ends.
struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;  ///< The collider's own object.
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

/// The 3D world's settings and queries. Queries see every enabled collider, triggers too, where its
/// object is at that moment. Casts skip a collider in which they start.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

/// Gravity and the layer matrix outlive a scene: whoever changes them puts them back.
Vec3 Gravity();
void SetGravity(Vec3 gravity);
/// Slower impacts, in units per second, come to rest. It outlives a scene too.
float BounceThreshold();
void SetBounceThreshold(float speed);

/// Switches collisions and triggers between two layers, or two colliders, off or on again.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                  LayerMask mask = kDefaultRaycastLayers);

/// One hit for each collider on the ray, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                   LayerMask mask = kDefaultRaycastLayers);

/// The hit's `distance` is how far the sphere's centre travelled; its `point` is on the collider.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                     LayerMask mask = kDefaultRaycastLayers);

/// The colliders that touch a volume, in the order in which they were enabled.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers);
std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0),
                                  LayerMask mask = kAllLayers);

}  // namespace Physics
}  // namespace Hometide
