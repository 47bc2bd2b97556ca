#pragma once

#include "engine/core/slot.h"
#include "engine/scene/object.h"

namespace Hometide::TrackPuzzle {

/// A piece of track. A wrong one takes a fixed number of taps to turn back to its parent's frame.
class Item : public Component {
public:
  static constexpr float kTurnSeconds = 0.2f;

  Vec3 axis = kUp;  ///< The local axis that it turns about: y or z.
  bool isPlaced = true;
  bool isHalfTurnOk = false;
  Slot<> onPlaced;

  /// One tap. It is dropped while the piece is turning.
  void SetRotation();

private:
  Routine Turn(float toAngle);

  int _stepCount = 3;
  int _tapCount = 0;
  float _rotationAngle = 0;
  bool _rotationInProgress = false;
};

}  // namespace Hometide::TrackPuzzle
