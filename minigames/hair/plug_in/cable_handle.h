#pragma once

#include "engine/tween/curve.h"
#include "minigames/hair/rope_common/rope_end.h"

namespace Hometide::PlugIn {

/// The plug at the end of a cable. In hand it comes forward, clear of the others; put down, it slides into
/// its slot.
class CableHandle : public RopeGames::RopeEnd {
public:
  Handle<Object> handleCenter;   ///< The point that a tap picks.
  Handle<Object> cableStartPos;  ///< The cable's fixed end.
  Handle<Object> pluggedSocket;  ///< Its slot, if any. It keeps it while it is held.
  Curve verticalMovementCurve;   ///< Its height, from 0 in the slot to 1 lifted, on the way forward.

  explicit CableHandle(Rope& cable) : RopeEnd(cable, 5) {}

  void PointerPressed();
  /// Puts it into the free slot nearest to `x`, if there is one within reach.
  void PointerReleased(float x);

protected:
  void OnFirstFrame() override { StartRoutine(StartUp()); }

  void OnFixedStep() override;

private:
  Routine StartUp();
  /// Once a plug that she put down is home in its slot, her hands let go of it.
  void LetGoWhenHome(Vec3 position);

  bool _isInHand = false;  ///< Her hand is on it: held, or put down and not yet home.
};

}  // namespace Hometide::PlugIn
