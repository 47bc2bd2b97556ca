/*
 * Counts a cooldown down frame by frame and sets off a spherical gust when it runs out.
 */
#include "hair/demo/demo_wind_zone_spawner.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "hair/utility/uo_utility.h"

namespace Hometide::Tressora {
namespace {

constexpr float kMarkDurations = 5;

}  // namespace

void DemoWindZoneSpawner::OnFrame() {
  remainingCooldown -= Time::Delta();
  if (remainingCooldown > 0) return;
  // Time overshot is dropped, so a frame yields one gust at most; with a cooldown of 0 each frame
  // yields one.
  remainingCooldown = cooldown;
  Spawn();
}

void DemoWindZoneSpawner::Spawn() {
  Object& gust = UOUtility::Create("Spherical wind zone", object());
  gust.Add<MeshRenderer>(spawnedMesh, spawnedMaterial);
  gust.Destroy(kMarkDurations * duration);

  WindZone& zone = gust.Add<WindZone>();
  zone.mode = WindZone::Mode::Spherical;
  zone.mainStrength = force;
  zone.turbulence = turbulence;
  // Only the wind ends here: a gust of 2 s leaves its mark standing for 10 s.
  zone.After(duration, [&zone] { zone.DestroyComponent(); });
  windForHair->AddWindZone(zone);
}

}  // namespace Hometide::Tressora
