#pragma once

#include <optional>

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"

namespace Hometide {

/// Turns the touches on its rectangle into events, for one finger at a time. Every press gets its release,
/// also when the listener is disabled meanwhile.
class PointerEventListener : public Component, public PointerHandler {
public:
  Slot<const PointerEvent&> PointerDown;
  Slot<const PointerEvent&> PointerDrag;
  Slot<const PointerEvent&> PointerUp;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

protected:
  void OnCreate() override;
  void OnDisable() override;

private:
  std::optional<int> _pointerId;
};

}  // namespace Hometide
