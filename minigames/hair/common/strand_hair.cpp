/*
 * Hangs simulated hair on the girl's head with its own gravity and a breeze, shows it from behind
 * a black screen, and measures scalp angles on it. `AddStrandHair` comes first, as the other two
 * work on the simulation that it returns.
 */
#include "minigames/hair/common/strand_hair.h"

#include "engine/physics/physics.h"
#include "hair/strands/wind_for_hair.h"
#include "hair/styling/wig.h"
#include "minigames/hair/common/fade.h"

namespace Hometide::Hair {
namespace {

using namespace Tressora;

constexpr float kGravity = -5;

// The wind acts on the simulations listed here, so another one would have to be added to the list.
void AddBreeze(HairSimulation& simulation) {
  Object& breeze = NewObject("Breeze", kZero, {0, 110, 0});
  breeze.Add<WindZone>().mainStrength = 0.9f;
  breeze.Add<WindForHair>().simulations = {simulation};
}

}  // namespace

HairSimulation& AddStrandHair(Salon& salon, const Haircut& cut, std::optional<Color> color,
                              int pointsPerStrand) {
  Physics::SetGravity({0, kGravity, 0});
  HairSimulation& simulation = AddStrands(*salon.head, cut, color, *salon.light, pointsPerStrand);
  AddBreeze(simulation);
  return simulation;
}

// The order matters: the hair is switched on only once the screen is black, and has a frame to
// itself before the fade. The fade is not awaited.
Routine RevealStrands(Handle<HairSimulation> simulation) {
  co_await BlackOut();
  simulation->object().SetActive(true);
  co_await NextFrame();
  FadeIn();
}

float ScalpAngleOf(const HairSimulation& simulation, Vec3 point) {
  return ScalpAngle(simulation.object().InverseTransformPoint(point));
}

}  // namespace Hometide::Hair
