/*
 * Adds the force of the listed wind zones to each running hair simulation in every fixed step. The
 * list is filled on creation and can grow later, and handles to zones that are gone are dropped
 * before any is read. `WindAt` picks a rotation and strength for the hair's position, and
 * `GetWind` makes a gusting force of them.
 */
#include "hair/strands/wind_for_hair.h"

#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"

namespace Hometide::Tressora {
namespace {

float SignedNoise(float x, float y) { return (PerlinNoise(x, y) - 0.5f) * 2; }

}  // namespace

void WindForHair::AddWindZone(WindZone& zone) { _zones.emplace_back(zone); }

Vec3 WindForHair::GetWind(Quat rotation, float force, float turbulence) const {
  const float now = Time::Now();
  const float gusts = turbulence * turbulenceMultiplier;
  // Positive gusts cancel out in the normalization, so they change only the strength below: at
  // gusts 0.5 its factor runs from 0.5 to 1.5 for noise between -1 and 1.
  const Vec3 direction = Normalized(rotation * (Vec3(SignedNoise(now, 0), SignedNoise(0, now), 1) * gusts));
  return direction * (forceMultiplier * force * (1 + gusts * SignedNoise(now, now)));
}

void WindForHair::OnCreate() { _zones = FindAll<WindZone>(); }

void WindForHair::OnFixedStep() {
  std::erase_if(_zones, [](const Handle<WindZone>& zone) { return !zone; });
  for (const Handle<HairSimulation>& simulation : simulations) {
    // Hair that is not shown yet must not save up a storm for its first step.
    if (!simulation->IsRunning()) continue;
    const Vec3 position = simulation->object().Position();
    for (const Handle<WindZone>& zone : _zones) simulation->externalForce += WindAt(position, *zone);
  }
}

Vec3 WindForHair::WindAt(Vec3 position, const WindZone& zone) const {
  if (zone.mode == WindZone::Mode::Directional) {
    return GetWind(zone.object().Rotation(), zone.mainStrength, zone.turbulence);
  }
  const Vec3 outward = position - zone.object().Position();
  // Also catches a radius of 0, which would divide by zero below. Inside, half the strength is
  // left at half the radius.
  if (Length(outward) >= zone.radius) return kZero;
  return GetWind(LookRotation(outward), zone.mainStrength * (1 - Length(outward) / zone.radius),
                 zone.turbulence);
}

}  // namespace Hometide::Tressora
