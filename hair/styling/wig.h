#pragma once

#include <optional>

#include "art/art.h"
#include "engine/render/light.h"
#include "hair/strands/hair_simulation.h"
#include "hair/styling/haircut.h"

// What goes on the girl's bare head.
namespace Hometide::Hair {

inline constexpr float kStrandWidth = 0.0075f;  // m

/// Simulated hair that shades itself from `light`, on an inactive child of `head`, which is the centre of her
/// head at the world's scale. Without a colour it is dyed segment by segment.
Tressora::HairSimulation& AddStrands(Object& head, const Haircut& cut, std::optional<Color> color,
                                     Light& light, int pointsPerStrand);

/// White, to be tinted: it hides the skin between the strands. This and the clip are in the head's own units.
Art::Model ScalpCap();
Art::Model HairClip(Color color);

}  // namespace Hometide::Hair
