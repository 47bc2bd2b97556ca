/*
 * Dresses a head: `AddStrands` builds the simulated hair on a child object, and the two models
 * supply the cap beneath it and an ornament. The child stays inactive while its components are
 * added and set up, and is still inactive on return, so the caller must activate it.
 */
#include "hair/styling/wig.h"

#include "hair/strands/hair_dressing.h"
#include "hair/strands/hair_material.h"
#include "hair/strands/hair_self_shadow_caster.h"

namespace Hometide::Hair {

using namespace Art;
using namespace Tressora;

HairSimulation& AddStrands(Object& head, const Haircut& cut, std::optional<Color> color, Light& light,
                           int pointsPerStrand) {
  // Undoes the turn by `seamAngle` that `StyleOf` gives the roots and guides, so the face side of
  // the cut meets that of the head. Change both together.
  Object& scalp = head.AddChild("Scalp", kZero, {0, -cut.seamAngle, 0}).SetLayer("Strands");
  scalp.SetActive(false);
  scalp.Add<HairDressing>(StyleOf(cut, pointsPerStrand));

  auto& simulation = scalp.Add<HairSimulation>();
  simulation.weight = 0.1f;
  simulation.drag = 0.06f;
  simulation.localStiffness = 0.02f;
  simulation.globalStiffnessStart = 0.1f;
  simulation.globalStiffnessEnd = 1.35f;
  simulation.OnEdited();

  auto& renderer = scalp.Add<HairRenderer>(HairMaterial(color, kStrandWidth));
  renderer.updateMaterial = true;  // The light moves, and the shadow's matrix with it.
  renderer.distanceForMaxDetail = 6;
  renderer.distanceForMinDetail = 40;
  // Must stay below the smallest of `kSkullRadii`, 0.192, if the skull changes.
  renderer.occluderRadius = 0.17f;  // Well inside the skull, which hides all that lies behind it.
  renderer.straightPixels = 1;
  renderer.OnEdited();

  auto& shadow = scalp.Add<HairSelfShadowCaster>(light);
  shadow.focusDistance = 0.7f;
  shadow.sceneCaptureDistance = 0;
  shadow.fiberSpacing = 0.02f;

  return simulation;
}

Model ScalpCap() {
  // The shape cut away lies low and toward +z, which opens the cap over the face.
  const Shape cap = Ellipsoid({0, 0.1f, -0.03f}, {1.03f, 1.0f, 0.96f}, kWhite)
                        .Cut(Ellipsoid({0, -0.28f, 0.72f}, {1.2f, 0.95f, 0.85f}, kWhite), 0.05f);
  return Model(cap, Finishes::kMatte).WithDetail(0.5f);
}

Model HairClip(Color color) {
  return Model(Extrude(kZero, FlowerOutline(0.26f), 0.09f, color, 0.04f))
      .Add(Sphere({0, 0, 0.04f}, 0.085f, kWhite))
      .Turned({-35, -55, 0})
      .Moved({-0.8f, 0.74f, 0.56f});
}

}  // namespace Hometide::Hair
