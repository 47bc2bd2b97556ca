#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"
#include "minigames/household/common/motion.h"

namespace Hometide::MakeItPerfect {

/// A crooked thing that one tap puts straight.
class ObjectDedicater : public Component, public PointerHandler {
public:
  float timeSpeed = 0.5f;  ///< Seconds that the motion takes.
  bool IsFixed = false;
  Slot<ObjectDedicater&> OnPublishEvent;
  Slot<> onArrived;

  explicit ObjectDedicater(Household::Motion straighten) : _straighten(std::move(straighten)) {}

  void OnPointerDown(const PointerEvent&) override;

private:
  Household::Motion _straighten;
};

}  // namespace Hometide::MakeItPerfect
