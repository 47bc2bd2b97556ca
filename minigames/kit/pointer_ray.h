#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

// For games that read the pointer themselves, frame by frame.
namespace Hometide::MiniGame {

/// What a ray from the main camera through the pointer meets first.
inline std::optional<RaycastHit> PointerHit(float maxDistance = Physics::kUnlimited,
                                            LayerMask mask = kDefaultRaycastLayers) {
  return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Position()), maxDistance, mask);
}

/// The `T` of the first object under the pointer, or null.
template <class T>
T* UnderPointer(float maxDistance = Physics::kUnlimited, LayerMask mask = kDefaultRaycastLayers) {
  const auto hit = PointerHit(maxDistance, mask);
  return hit ? hit->object->Get<T>() : nullptr;
}

}  // namespace Hometide::MiniGame
