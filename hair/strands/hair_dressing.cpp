/*
 * Grows hair from a style and hands it to the simulation on the same object, provided that the
 * style has both roots and guides. For tools, it also works out sizes in world units from the
 * scales of objects.
 */
#include "hair/strands/hair_dressing.h"

#include "engine/scene/object.h"
#include "hair/strands/hair_simulation.h"
#include "hair/strands/strand_generator.h"

namespace Hometide::Tressora {

void HairDressing::OnEdited() {
  // The mean of the three axes: a scale of (1, 2, 3) gives 2.
  scaleFactor = Dot(object().WorldScale(), kOne) / 3;
  ComputeScaledColliders();
}

void HairDressing::ComputeScaledColliders() {
  colliderInfos.clear();
  for (const Handle<SphereCollider>& collider : colliders) {
    const Vec3 scale = collider->object().WorldScale();
    // The largest axis counts: a radius of 0.1 scaled by (1, 2, 1) becomes 0.2.
    colliderInfos.push_back({collider, collider->radius * std::max({scale.x, scale.y, scale.z})});
  }
}

void HairDressing::OnCreate() {
  if (style.roots.Get().empty()) {
    LogWarning(
        "HairDressing does not contain any root. Hair generation aborted. You must paint roots on the scalp "
        "using the root tool.");
    return;
  }
  if (style.guides.empty()) {
    LogWarning(
        "HairDressing does not contain any guide. Hair generation aborted. You must generate guides using "
        "the guide generator in styling tab.");
    return;
  }
  AssignGuideZones(style);
  GeneratedHair hair = GenerateStrands(style, object().LocalToWorld(), object().Rotation());
  auto& simulation = object().Require<HairSimulation>();
  // Strands hold indices into the segments, so both lists must be replaced together.
  simulation.strands = std::move(hair.strands);
  simulation.segments = std::move(hair.segments);
}

}  // namespace Hometide::Tressora
