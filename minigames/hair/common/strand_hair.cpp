#include "minigames/hair/common/strand_hair.h"

#include "engine/physics/physics.h"
#include "hair/strands/hair_dressing.h"
#include "hair/strands/hair_material.h"
#include "hair/strands/hair_self_shadow_caster.h"
#include "hair/strands/wind_for_hair.h"
#include "minigames/hair/common/fade.h"

namespace Hometide::Hair {
namespace {

using namespace Tressora;

constexpr float kGravity = -5;
constexpr float kStrandWidth = 0.0075f;

void AddBreeze(HairSimulation& simulation) {
  Object& breeze = NewObject("Breeze", kZero, {0, 110, 0});
  breeze.Add<WindZone>().mainStrength = 0.9f;
  breeze.Add<WindForHair>().simulations = {simulation};
}

}  // namespace

HairSimulation& AddStrandHair(Salon& salon, const Haircut& cut, std::optional<Color> color,
                              int pointsPerStrand) {
  Physics::SetGravity({0, kGravity, 0});
  Object& scalp = salon.head->AddChild("Scalp", kZero, {0, -cut.seamAngle, 0}).SetLayer("Strands");
  scalp.SetActive(false);
  scalp.Add<HairDressing>(StyleOf(cut, pointsPerStrand));

  auto& simulation = scalp.Add<HairSimulation>();
  simulation.weight = 0.1f;
  simulation.drag = 0.06f;
  simulation.localStiffness = 0.02f;
  simulation.globalStiffnessStart = 0.1f;
  simulation.globalStiffnessEnd = 1.35f;

  auto& renderer = scalp.Add<HairRenderer>(HairMaterial(color, kStrandWidth));
  renderer.updateMaterial = true;  // The light moves, and the shadow's matrix with it.
  renderer.distanceForMaxDetail = 6;
  renderer.distanceForMinDetail = 40;

  auto& shadow = scalp.Add<HairSelfShadowCaster>(salon.light);
  shadow.focusDistance = 0.7f;
  shadow.sceneCaptureDistance = 0;
  shadow.fiberSpacing = 0.02f;

  AddBreeze(simulation);
  return simulation;
}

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
