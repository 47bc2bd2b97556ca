#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"
#include "minigames/household/common/motion.h"

namespace Hometide::Battery {

/// A part of a device, which a tap moves into place once. A cover instead steps through its motions for ever.
class ObjectHandler : public Component, public PointerHandler {
public:
  std::vector<Household::Motion> Motions;
  float timeSpeed = 0.5f;       ///< Seconds that each motion takes.
  Handle<ObjectHandler> Next;   ///< The part that must be fixed first; for a cover, itself.
  Handle<ObjectHandler> Kapak;  ///< The cover that must be open, if any.
  bool IsFixed = false;
  Slot<ObjectHandler&> OnPublishEvent;
  Slot<> onArrived;

  bool IsCover() const { return Next == this; }

  bool IsOpen() const { return _clickCount != 0; }

  void OnPointerDown(const PointerEvent&) override { MoveAndRotate(); }

private:
  void MoveAndRotate();
  void DoAction(size_t index);

  size_t _clickCount = 0;  ///< A cover's next motion.
};

}  // namespace Hometide::Battery
