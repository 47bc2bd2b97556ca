#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace Hometide::WaterRing {

/// The trigger round a hook that helps the player: it turns rings level, and draws some of them over the
/// hook.
class HookAlignmentZone : public Component, public ContactHandler {
public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

protected:
  void OnFixedStep() override;

private:
  struct Visitor {
    Handle<RigidBody> body;
    bool shouldAffectPosition;
  };

  void Pull(RigidBody& ring) const;

  std::vector<Visitor> _rings;
};

}  // namespace Hometide::WaterRing
