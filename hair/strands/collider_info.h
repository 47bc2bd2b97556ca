#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Hometide::Tressora {

/// A sphere that hair should stay out of.
struct ColliderInfo {
  Handle<SphereCollider> collider;
  float radius = 0;  ///< In world units.

  /// The shortest move that takes another sphere out of this one.
  Vec3 GetDepenetration(Vec3 position, float otherRadius) const {
    const Vec3 outward = position - collider->object().TransformPoint(collider->centre);
    return Normalized(outward) * std::max(radius + otherRadius - Length(outward), 0.0f);
  }
};

/// A `ColliderInfo` as a kernel would read it.
struct ColliderDTO {
  static constexpr size_t SIZE = 16;

  Vec3 pos{0};
  float radius = 0;

  static ColliderDTO From(const ColliderInfo& info) {
    return {info.collider->object().Position(), info.radius};
  }
};

static_assert(sizeof(ColliderDTO) == ColliderDTO::SIZE);

}  // namespace Hometide::Tressora
