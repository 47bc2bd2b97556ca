#pragma once

#include <span>

#include "hair/strands/gpu_records.h"

namespace Hometide::HairCuttingGame {

/// How many of a strand's segments a cut at this height leaves: all if the tip is above it, and never less
/// than the root.
size_t KeptSegments(std::span<const Tressora::SegmentDTO> strand, float height);

/// Bunches the segments from `kept` on under the last one that stays, for good.
void Collapse(std::span<Tressora::SegmentDTO> strand, size_t kept, const Mat4& scalpToWorld);

}  // namespace Hometide::HairCuttingGame
