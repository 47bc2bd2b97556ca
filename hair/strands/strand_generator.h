#pragma once

#include <vector>

#include "hair/strands/hairstyle.h"
#include "hair/strands/strand.h"

namespace Hometide::Tressora {

struct GeneratedHair {
  std::vector<Strand> strands;
  std::vector<StrandSegment> segments;  ///< The slots that a strand does not use are all zero.
};

/// Gives each guide the zone of the root nearest to its first point; of equally near roots, the first.
/// Throws `std::invalid_argument` for a guide of fewer than two points.
void AssignGuideZones(Hairstyle& style);

/// Grows a strand from each chosen root. The same style always gives the same hair: the engine's shared
/// random stream is seeded with `randomSeed`, and the roots' order and the strands' own seeds are drawn from
/// it. The style has roots and guides; one that cannot be grown throws `std::invalid_argument`.
GeneratedHair GenerateStrands(Hairstyle style, const Mat4& scalpTransform = Mat4(1),
                              Quat scalpRotation = kNoRotation);

}  // namespace Hometide::Tressora
