#pragma once

#include "hair/strands/hair_simulation.h"
#include "hair/styling/haircut.h"
#include "minigames/hair/common/salon.h"

namespace Hometide::Hair {

/// Puts simulated hair on the girl, in a light breeze. Without a colour it is dyed segment by segment. Its
/// object is inactive until `RevealStrands`.
Tressora::HairSimulation& AddStrandHair(Salon& salon, const Haircut& cut, std::optional<Color> color,
                                        int pointsPerStrand = 18);

/// Grows the hair behind a black screen and fades in. When it ends the simulation's buffers are there.
Routine RevealStrands(Handle<Tressora::HairSimulation> simulation);

/// The scalp angle of a point of the world.
float ScalpAngleOf(const Tressora::HairSimulation& simulation, Vec3 point);

}  // namespace Hometide::Hair
