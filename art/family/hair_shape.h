#pragma once

#include "art/family/look.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {

/// A hair style in head units.
struct Hairdo {
  Shape hair;       ///< White, to be tinted: every colour shares the one mesh.
  Shape ornaments;  ///< Ties, flowers, bows and earrings, in their own colours.
};

Hairdo HairdoOf(Who who, HairStyle style);

}  // namespace Hometide::Art
