#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace Hometide::Dishwasher {

/// The box that comes forward and pours a little at each tap.
class DetergentBox : public Component {
public:
  static constexpr size_t kTaps = 3;

  Handle<ParticleSystem> detergentParticleSystem;
  Handle<Object> tapCanvas;
  std::vector<Handle<Object>> tapTexts;  ///< Shown one by one, each asking for a tap.

  bool WantsTap() const { return _startTaping; }

  Routine DetergentFrontRoutine();

private:
  bool _startTaping = false;
};

}  // namespace Hometide::Dishwasher
