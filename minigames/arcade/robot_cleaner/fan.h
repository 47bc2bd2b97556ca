#pragma once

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

}  // namespace Hometide::RoboCleaner
