#pragma once

#include "engine/core/slot.h"
#include "engine/physics/contact_handler.h"

namespace Hometide::MiniGame {

/// Tells a component elsewhere of whatever enters its object's trigger.
class TriggerListener : public Component, public ContactHandler {
public:
  Slot<Collider&> OnTriggerEnterEvent;

  void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent(other); }
};

}  // namespace Hometide::MiniGame
