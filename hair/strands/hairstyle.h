#pragma once

#include <vector>

#include "engine/tween/curve.h"
#include "hair/strands/guide.h"
#include "hair/strands/root_provider.h"

namespace Hometide::Tressora {

/// All that strands are generated from, in the scalp's space. The curves run over the rate along a strand.
struct Hairstyle {
  RootProvider roots;
  std::vector<Guide> guides;
  float rootRadius = 0.0025f;  ///< How far a strand may start from its root.
  float hairDensity = 1;       ///< Strands for each root.
  float minClumping = 0;       ///< 0..1: how far a strand is drawn toward its nearest guide.
  float maxClumping = 0;
  Curve clumpingAlongStrand = Curve::Constant(1);
  float waviness = 0;  ///< World units.
  float wavinessFrequency = 0;
  Curve wavinessAlongStrand = Curve::Constant(1);
  Curve wavinessFrequencyAlongStrand = Curve::Constant(1);
  int maxSegmentCount = 16;  ///< Slots for each strand; 0 for as many as the longest guide has points.
  int randomSeed = 0;
};

}  // namespace Hometide::Tressora
