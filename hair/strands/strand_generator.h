#pragma once

#include <vector>

#include "hair/strands/hairstyle.h"
#include "hair/strands/strand.h"

namespace Hometide::Tressora {

struct GeneratedHair {
  std::vector<Strand> strands;
  std::vector<StrandSegment> segments;  ///< The slots that a strand does not use are all zero.
};

/// Grows a strand from each chosen root. The same style always gives the same hair. The style has roots and
/// guides; one that cannot be grown throws `std::invalid_argument`.
GeneratedHair GenerateStrands(Hairstyle style, const Mat4& scalpTransform = Mat4(1),
                              Quat scalpRotation = kNoRotation);

}  // namespace Hometide::Tressora
