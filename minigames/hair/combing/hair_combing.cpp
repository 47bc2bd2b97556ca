/*
 * Tousles the strands by scaling their segments' rest positions, then lets each stroke pull those
 * in a window of scalp angles back to the saved ones.
 */
#include "minigames/hair/combing/hair_combing.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "minigames/hair/common/strand_hair.h"

namespace Hometide::HairCombingGame {

using Tressora::SegmentDTO;

Routine HairCombing::ShowHair() {
  _prevCombAngle = combBezierWalker->IsOpposite() ? 0 : 360;
  co_await Hair::RevealStrands(simulation);
  _strands = simulation->strandBuffer->GetData<Tressora::StrandDTO>();
  std::vector<SegmentDTO> segments = simulation->segmentBuffer->GetData<SegmentDTO>();
  for (SegmentDTO& segment : segments) {
    // Saved before the scaling and in buffer order, because Stroke looks it up by the same segment
    // index.
    _segmentInitialPositions.push_back(segment.initialLocalPos);
    segment.initialLocalPos *= Random::Range(1 - hairShuffleAmount, 1 + hairShuffleAmount);
  }
  simulation->segmentBuffer->SetData(segments);
}

void HairCombing::Stroke() {
  const float angle = Hair::ScalpAngleOf(*simulation, combBezierWalker->object().Position());
  const float reach = angle - kCombRange * combBezierWalker->Direction();
  // With Direction() at 1 and a start at 360, a comb at 300 reaches 288 and covers 288 to 360; at
  // 290 it covers 278 to 288.
  const Vec2 window =
      combBezierWalker->IsOpposite() ? Vec2(_prevCombAngle, reach) : Vec2(reach, _prevCombAngle);
  _prevCombAngle = reach;

  std::vector<SegmentDTO> segments = simulation->segmentBuffer->GetData<SegmentDTO>();
  for (const Tressora::StrandDTO& strand : _strands) {
    if (strand.angle < window.x || strand.angle > window.y) continue;
    for (int i = strand.firstSegmentIndex; i < strand.firstSegmentIndex + strand.nbSegments; ++i) {
      Vec3& rest = segments[i].initialLocalPos;
      rest = Lerp(rest, _segmentInitialPositions[i], combSpeed * Time::Delta());
    }
  }
  // The loop changed only a local vector; this hands it back to the simulation.
  simulation->segmentBuffer->SetData(segments);
}

}  // namespace Hometide::HairCombingGame
