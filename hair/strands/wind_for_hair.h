#pragma once

#include <vector>

#include "hair/strands/hair_simulation.h"
#include "hair/strands/wind_zone.h"

namespace Hometide::Tressora {

/// Blows the scene's wind zones into hair, in every fixed step.
class WindForHair : public Component {
public:
  std::vector<Handle<HairSimulation>> simulations;
  float forceMultiplier = 1;
  float turbulenceMultiplier = 1;

  /// For a zone that appears after this component was created.
  void AddWindZone(WindZone& zone);
  /// The wind of one zone now: its direction wanders and its strength pulses.
  Vec3 GetWind(Quat rotation, float force, float turbulence) const;

protected:
  void OnCreate() override;
  void OnFixedStep() override;

private:
  Vec3 WindAt(Vec3 position, const WindZone& zone) const;

  std::vector<Handle<WindZone>> _zones;
};

}  // namespace Hometide::Tressora
