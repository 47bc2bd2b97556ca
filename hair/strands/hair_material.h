#pragma once

#include <optional>

#include "engine/render/material.h"

namespace Hometide::Tressora {

/// A material for a `HairRenderer`: tapered strands `thickness` wide, with darker roots and a band of shine.
/// Without a colour the hair is dyed: each segment is drawn in its own `colorLerp`.
MaterialRef HairMaterial(std::optional<Color> color, float thickness);

}  // namespace Hometide::Tressora
