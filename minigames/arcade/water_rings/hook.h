#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/slot.h"
#include "engine/physics/physics.h"

namespace Hometide::WaterRing {

/// The trigger along a hook. A ring counts once it has stayed for a moment, and until it comes off.
class Hook : public Component, public ContactHandler {
public:
  static constexpr float RING_TRIGGER_TIME = 0.5f;  ///< Seconds.
  static constexpr float kHookedMass = 4;           ///< So heavy that the jet hardly lifts it.

  Color BlinkColor = kWhite;
  Slot<Object&> onRingCounted;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

protected:
  void OnFrame() override;

private:
  struct HookedRing {
    Handle<RigidBody> body;
    float timer = 0;  ///< Seconds on the hook; it stops once the ring counts.

    bool Counts() const { return timer >= RING_TRIGGER_TIME; }
  };

  std::vector<HookedRing>::iterator Find(const RigidBody* body);
  void Blink(Object& ring) const;

  std::vector<HookedRing> _rings;
};

}  // namespace Hometide::WaterRing
