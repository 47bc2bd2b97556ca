#pragma once

#include "art/effects.h"
#include "engine/core/time.h"
#include "minigames/arcade/common/spectator.h"

namespace Hometide::RoboCleaner {

/// The girl, who hops when the robot sweeps up dust, though not more than once a second.
class Fan : public Component {
public:
  static constexpr float kQuietSeconds = 1;

  explicit Fan(Arcade::Spectator& spectator) : _spectator(spectator) {}

  void Cheer() {
    if (Time::Now() < _quietUntil) return;
    _quietUntil = Time::Now() + kQuietSeconds;
    _spectator->React(true);
  }

private:
  Handle<Arcade::Spectator> _spectator;
  float _quietUntil = 0;
};

/// Dirt on the robot's way, which is gone once the robot has been over it.
class Crumb : public Component {
public:
  Crumb(Object& robot, Fan& fan) : _robot(robot), _fan(fan) {}

protected:
  void OnFrame() override {
    // The robot is fast enough to jump over it between two frames.
    if (_robot->Position().z < object().Position().z - 0.3f) return;
    Art::PlayEffect(Art::Effect::Sparkle, object().Position() + kUp * 0.4f, 0.8f);
    _fan->Cheer();
    object().SetActive(false);
  }

private:
  Handle<Object> _robot;
  Handle<Fan> _fan;
};

}  // namespace Hometide::RoboCleaner
