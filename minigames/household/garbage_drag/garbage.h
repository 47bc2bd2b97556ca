#pragma once

#include "engine/scene/object.h"
#include "minigames/household/common/litter.h"

namespace Hometide::GarbageSeparate {

class RecycleBox;

inline constexpr int kFreeLayer = 9;
inline constexpr int kHeldLayer = 10;
inline constexpr const char* kGarbageTag = "Garbage";
inline constexpr const char* kPlacedGarbageTag = "PlacedGarbage";

/// What a piece is made of, and so which box takes it. `DEFAULT` is a piece of no kind, which no box takes.
enum class GarbageType { DEFAULT, PLASTIC, PAPER, GLASS, METAL, ELECTRONIC };

/// This game's name for a kind of litter that the household games share.
constexpr GarbageType GarbageTypeOf(Household::GarbageType kind) {
  switch (kind) {
    case Household::GarbageType::Plastic: return GarbageType::PLASTIC;
    case Household::GarbageType::Paper: return GarbageType::PAPER;
    case Household::GarbageType::Glass: return GarbageType::GLASS;
    case Household::GarbageType::Metal: return GarbageType::METAL;
    case Household::GarbageType::Electronic: return GarbageType::ELECTRONIC;
  }
  return GarbageType::DEFAULT;
}

/// A piece to be sorted. Its object has a rigid body.
class Garbage : public Component {
public:
  GarbageType garbageType = GarbageType::DEFAULT;
  Vec3 finalRotation{0};    ///< The Euler angles at which it is carried.
  bool isOnTheArea = true;  ///< In the play area, or on its way back there.
  bool isRejected = false;  ///< A box is about to throw it back, and it cannot be picked.

  void PickObject();
  void LeaveObject();
  /// Drops it into the box, which keeps or rejects it.
  void MoveToTargetPosition(Vec3 target, RecycleBox& box);
  void ComeBackToArea();
};

}  // namespace Hometide::GarbageSeparate
