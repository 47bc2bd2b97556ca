#pragma once

#include "engine/core/geometry.h"

namespace Hometide {

class Object;

/// Shares an object's transform between the simulation and the game. It keeps a body's poses after
/// the last two steps, shows a blend of them between steps, and notices when the game has moved
/// the object in the meantime.
class PoseTrack {
public:
  struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const Pose&) const = default;
  };

  explicit PoseTrack(const Object& object);

  const Pose& Current() const { return _current; }

  /// Takes over whatever the game changed since the last `Show`.
  void Absorb(const Object& object);

  /// Whether anything was absorbed since this was last asked.
  bool TakeMoved();

  /// Records the outcome of a step.
  void Advance(const Pose& pose);

  /// Puts the object between the last two poses: 1 is the current one.
  void Show(Object& object, float blend);

private:
  Pose _previous;
  Pose _current;
  Pose _shown;
  bool _moved = false;
};

}  // namespace Hometide
