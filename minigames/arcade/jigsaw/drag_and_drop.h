#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"

namespace Hometide::Jigsaw {

/// A loose tile. It locks in the slot that has its name, and goes back from anywhere else.
class DragAndDrop : public Component, public PointerHandler {
public:
  static constexpr float kDragHeight = 1.28f;
  static constexpr float kLockDistance = 0.25f;

  Slot<> onPicked;  ///< When a drag takes it up.
  Slot<> onLocked;
  Slot<> onReturned;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

protected:
  void OnFirstFrame() override { initialPos = object().LocalPosition(); }

private:
  bool IsLoose() const;
  void LockInto(const Object& slot);
  /// Fades the tile's glow to `aValue`.
  Routine ChangeShininess(float aValue, float aTime);

  Vec3 initialPos{0};
};

}  // namespace Hometide::Jigsaw
