#pragma once

#include "engine/scene/component.h"
#include "hair/strands/collider_info.h"
#include "hair/strands/hairstyle.h"

namespace Hometide::Tressora {

/// Grows its style into the `HairSimulation` on the same object, when that object is first active.
class HairDressing : public Component {
public:
  explicit HairDressing(Hairstyle style = {}) : style(std::move(style)) {}

  Hairstyle style;

  // Notes for styling tools. The simulation reads none of them.
  std::vector<Handle<SphereCollider>> colliders;
  std::vector<ColliderInfo> colliderInfos;
  float scaleFactor = 1;

  /// Brings `scaleFactor` and `colliderInfos` up to date, after an edit.
  void OnEdited();
  void ComputeScaledColliders();

protected:
  void OnCreate() override;
};

}  // namespace Hometide::Tressora
