#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "hair/strands/wind_for_hair.h"

namespace Hometide::Tressora {

/// Lets off gusts from its object, each with a mesh to mark it that lingers after the wind has dropped.
class DemoWindZoneSpawner : public Component {
public:
  Handle<WindForHair> windForHair;
  float remainingCooldown = 0;  ///< s
  float cooldown = 0;           ///< Seconds between gusts.
  float duration = 0;           ///< Seconds that a gust blows.
  float force = 0;
  float turbulence = 0;
  MeshRef spawnedMesh;
  MaterialRef spawnedMaterial;

protected:
  void OnFrame() override;

private:
  void Spawn();
};

}  // namespace Hometide::Tressora
