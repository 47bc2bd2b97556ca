#pragma once

#include "engine/scene/component.h"

namespace Hometide::Tressora {

/// A source of wind, for `WindForHair` to read.
class WindZone : public Component {
public:
  enum class Mode {
    Directional,  ///< Blows everywhere, along its object's forward axis.
    Spherical,    ///< Blows outward, and fades to nothing at `radius`.
  };

  Mode mode = Mode::Directional;
  float mainStrength = 1;
  float turbulence = 1;  ///< Without any, the zone does not blow at all.
  float radius = 1;
};

}  // namespace Hometide::Tressora
