/*
 * Works out how much of a strand a cut leaves and folds away the rest. The count from KeptSegments
 * goes to Collapse as `kept` and must be at least 1, because Collapse reads the segment before it.
 */
#include "minigames/hair/cutting/strand_cut.h"

namespace Hometide::HairCuttingGame {

using Tressora::kCollapsedLength;
using Tressora::SegmentDTO;

size_t KeptSegments(std::span<const SegmentDTO> strand, float height) {
  if (strand.back().pos.y > height) return strand.size();
  const auto above = [&](size_t index) { return strand[index].pos.y >= height; };
  // From the middle, because a strand may rise from its root before it falls.
  size_t crossing = strand.size() / 2;
  if (above(crossing)) {
    while (crossing + 1 < strand.size() && above(crossing + 1)) ++crossing;
  } else {
    while (crossing > 0 && !above(crossing)) --crossing;
  }
  // The segment where the walk stops is not counted: stopping at index 13 keeps 0 to 12.
  return std::max<size_t>(crossing, 1);
}

void Collapse(std::span<SegmentDTO> strand, size_t kept, const Mat4& scalpToWorld) {
  const Vec3 tip = strand[kept - 1].initialLocalPos;
  Vec3 position = TransformPoint(scalpToWorld, tip);
  for (SegmentDTO& segment : strand.subspan(kept)) {
    position.y -= kCollapsedLength;
    segment.length = kCollapsedLength;
    segment.pos = segment.previousPos = position;
    segment.initialLocalPos = tip;
  }
}

}  // namespace Hometide::HairCuttingGame
