/*
 * Each component overwrites one hair setting every frame with a swinging value, so anything else
 * written to that setting lasts a frame at most.
 */
#include "hair/demo/demo_dynamics.h"

#include "engine/scene/object.h"
#include "hair/demo/swing.h"
#include "hair/strands/hair_renderer.h"
#include "hair/strands/hair_simulation.h"

namespace Hometide::Tressora {
namespace {

// The swing runs between 0 and this.
constexpr float kStiffest = 0.8f;

}  // namespace

void DemoDynamicMaterial::OnFrame() {
  object().Require<HairRenderer>().material->SetFloat("_ThicknessRoot", Swing(min, max, speed));
}

void DemoDynamicSimulation::OnFrame() {
  object().Require<HairSimulation>().localStiffness = Swing(0, kStiffest, speed);
}

}  // namespace Hometide::Tressora
