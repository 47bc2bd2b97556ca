/*
 * Splits strands into mesh-sized batches and builds the triangle indices of their ribbons. Both
 * steps count quads the same way, and the batches refer to strands by their index in the whole
 * list.
 */
#include "hair/strands/strand_mesh.h"

#include <algorithm>

namespace Hometide::Tressora {
namespace {

constexpr int kMostCorners = 65000;
constexpr int kCornersPerQuad = 6;

int QuadCount(const Strand& strand, int tesselation) { return (strand.segmentCount - 1) * (tesselation + 1); }

}  // namespace

std::vector<StrandBatch> BatchStrands(std::span<const Strand> strands, int tesselation) {
  const float perGroup = static_cast<float>(strands.size()) / kLodCount;
  std::vector<StrandBatch> batches(1);
  int inGroup = 0;
  int corners = 0;
  for (int index = 0; index < std::ssize(strands); ++index) {
    const bool groupIsFull = perGroup < static_cast<float>(inGroup + 1);
    inGroup = groupIsFull ? 0 : inGroup + 1;
    // A batch split for its size keeps the group's number; only a full group raises it.
    if (groupIsFull || corners > kMostCorners) {
      batches.push_back({.group = batches.back().group + (groupIsFull ? 1 : 0), .first = index});
      corners = 0;
    }
    ++batches.back().count;
    corners += QuadCount(strands[index], tesselation) * kCornersPerQuad;
  }
  return batches;
}

int RibbonRowsPerStrand(int slotsPerStrand, int tesselation) {
  // 16 slots at a tesselation of 1 give 15 * 2 + 1 = 31 rows.
  return std::max(slotsPerStrand - 1, 0) * (tesselation + 1) + 1;
}

std::vector<uint32_t> RibbonIndices(std::span<const Strand> strands, const StrandBatch& batch,
                                    int tesselation, int rowsPerStrand) {
  std::vector<uint32_t> indices;
  for (int index = batch.first; index < batch.first + batch.count; ++index) {
    const int quads = QuadCount(strands[index], tesselation);
    // Counts from the first strand of all, not of the batch: with 31 rows, strand 2 starts at row
    // 62, vertex 124.
    const auto firstRow = static_cast<uint32_t>(index * rowsPerStrand);
    for (uint32_t row = firstRow; row < firstRow + quads; ++row) {
      const uint32_t start = row * 2;
      // Row 0 gives 0, 2, 1 and 1, 2, 3, both wound the same way.
      indices.insert(indices.end(), {start, start + 2, start + 1, start + 1, start + 2, start + 3});
    }
  }
  return indices;
}

}  // namespace Hometide::Tressora
