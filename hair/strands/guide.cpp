/*
 * Measures a guide and finds points along it by distance, taking every span but the last to be as
 * long as the first.
 */
#include "hair/strands/guide.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Hometide::Tressora {

float Guide::SegmentLength() const { return Distance(Start(), segments.at(1).localPosition); }

float Guide::LastSegmentLength() const {
  return Distance(segments.at(segments.size() - 2).localPosition, segments.back().localPosition);
}

float Guide::Length() const { return LastSegmentLength() + SegmentLength() * (SegmentCount() - 2); }

Vec3 Guide::GetLocalPosition(float rate) const {
  if (rate == 0) return Start();
  if (rate == 1) return segments.back().localPosition;
  // Written as a negation so that NaN throws too.
  if (!(rate > 0 && rate < 1)) {
    throw std::out_of_range(fmt::format("Rate must be in range [0, 1], but was {}", rate));
  }
  const float regular = SegmentLength();
  const float distance = Length() * rate;
  const int lastSpan = SegmentCount() - 2;
  // Spans of 1, 1 and 0.5 make a length of 2.5. A rate of 0.9 lies 2.25 along, past the 2 regular
  // units, so it falls halfway into span 2.
  const int index = distance >= regular * lastSpan ? lastSpan : static_cast<int>(distance / regular);
  const float span = index == lastSpan ? LastSegmentLength() : regular;
  const float fraction = span > 0 ? (distance - index * regular) / span : 0;
  return Lerp(segments[index].localPosition, segments[index + 1].localPosition, fraction);
}

}  // namespace Hometide::Tressora
