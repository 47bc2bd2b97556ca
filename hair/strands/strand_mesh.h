#pragma once

#include <span>
#include <vector>

#include <cstdint>
#include "hair/strands/strand.h"

namespace Hometide::Tressora {

inline constexpr int kLodCount = 30;

/// The strands of one mesh, and the density group that it belongs to.
struct StrandBatch {
  int group = 0;
  int first = 0;
  int count = 0;
};

/// Deals the strands, in order, into density groups, and splits a group that is too big for one mesh.
std::vector<StrandBatch> BatchStrands(std::span<const Strand> strands, int tesselation);

/// The rows of laid ribbon vertices that each strand has room for: one at each end of each quad.
int RibbonRowsPerStrand(int slotsPerStrand, int tesselation);

/// Two triangles for each quad of each strand of a batch, as indices into the laid ribbon vertices: two for
/// each row of each strand, the +1 side first. Neighbouring quads share their vertices, so that each is laid
/// and projected once and not three times.
std::vector<uint32_t> RibbonIndices(std::span<const Strand> strands, const StrandBatch& batch,
                                    int tesselation, int rowsPerStrand);

}  // namespace Hometide::Tressora
