#pragma once

#include "engine/physics/collider.h"
#include "minigames/household/common/recycle_bin.h"
#include "minigames/household/garbage_throw/garbage.h"

namespace Hometide::GarbageSeparatev2 {

/// A bin to throw at, which judges what lands in it.
class RecycleBox : public Component {
public:
  struct Aim {
    bool inside = false;
    float angle = 360;     ///< Degrees between the swipe and the way to the box.
    bool negative = true;  ///< The swipe passes on its left.
  };

  float cornerAngle = 20;     ///< Degrees by which a swipe may be off.
  float TargetRadius = 0.4f;  ///< The spread of the landing point, in world units.
  GarbageType OwnGarbageType = GarbageType::Paper;
  Handle<Object> TargetPoint;  ///< In the opening. It carries a trigger and a `TriggerListener`.
  Household::BinFeedback feedback;
  Slot<Garbage&, bool> onLanded;  ///< With whether it belongs here.

  /// Worked out when asked, so that it holds after the window changes size.
  Vec2 TargetScreenPoint() const;
  Aim Inside(Vec2 swipeDir, Vec2 prevPoint) const;

protected:
  void OnFirstFrame() override;

private:
  void TriggerEnter(Collider& other);
};

}  // namespace Hometide::GarbageSeparatev2
