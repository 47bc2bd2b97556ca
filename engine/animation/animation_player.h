#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/pose_mixer.h"
#include "engine/core/slot.h"
#include "engine/scene/object.h"

namespace Hometide {

/// What `ClipPlayer` and `Animator` have in common. While enabled, a player poses its object and that
/// object's descendants once a frame, after the routines and before the late callbacks.
class AnimationPlayer : public Component {
public:
  float speed = 1;
  bool realTime = false;  ///< Plays on whatever the time scale.

  /// Raised with the name of each clip event, once the frame's pose is in place.
  Slot<const std::string&> onEvent;

  /// Listens for the events of one name.
  void OnEvent(std::string name, std::function<void()> callback);

  /// Plays on by this much and poses the objects, as every frame does. With 0 it only poses them.
  void Advance(float seconds);

protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Moves the playheads, collects the events that they pass, and writes the pose.
  virtual void Animate(float seconds, std::vector<std::string>& events) = 0;

  PoseMixer& Mixer() { return _mixer; }

private:
  PoseMixer _mixer;
};

}  // namespace Hometide
