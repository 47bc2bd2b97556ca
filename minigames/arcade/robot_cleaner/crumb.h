#pragma once

#include "art/effects.h"
#include "minigames/arcade/robot_cleaner/fan.h"

namespace Hometide::RoboCleaner {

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
