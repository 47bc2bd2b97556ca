/*
 * Picks the guides that shape the strand of one root and blends their properties. The constructor
 * chooses them by the distance from the root to where each guide starts, and turns those distances
 * into weights that add up to 1. `Blend` applies the same weights for each getter, so direction,
 * position and length share one mix.
 */
#include "hair/strands/guide_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Hometide::Tressora {
namespace {

constexpr size_t kMostGuides = 3;

float SquaredDistance(Vec3 root, const Guide& guide) {
  return Dot(root - guide.Start(), root - guide.Start());
}

std::vector<const Guide*> ChooseGuides(Vec3 root, std::span<const Guide* const> candidates) {
  const auto distance = [root](const Guide* guide) { return SquaredDistance(root, *guide); };
  std::vector<const Guide*> chosen{*std::ranges::min_element(candidates, {}, distance)};
  if (!chosen.front()->mixedLock) return chosen;
  for (const Guide* guide : candidates) {
    // The nearest guide is in the list already; passing it over keeps it single and in front.
    if (!guide->mixedLock || distance(guide) <= distance(chosen.front())) continue;
    // The list stays sorted by distance, so dropping the last of four entries drops the furthest.
    chosen.insert(std::ranges::upper_bound(chosen, distance(guide), {}, distance), guide);
    if (chosen.size() > kMostGuides) chosen.pop_back();
  }
  return chosen;
}

}  // namespace

GuideSet::GuideSet(Vec3 root, std::span<const Guide* const> candidates)
    : _guides(ChooseGuides(root, candidates)) {
  float sum = 0;
  for (const Guide* guide : _guides) {
    const float squared = SquaredDistance(root, *guide);
    sum += _influences.emplace_back(squared == 0 ? 1 : 1 / squared);
  }
  // Squared distances of 1 and 4 give 1 and 0.25, which become 0.8 and 0.2.
  for (float& influence : _influences) influence /= sum;
}

template <class Property>
auto GuideSet::Blend(const Property& property) const {
  auto sum = property(*_guides.front()) * _influences.front();
  for (size_t i = 1; i < _guides.size(); ++i) sum += property(*_guides[i]) * _influences[i];
  return sum;
}

Vec3 GuideSet::GetLerpLocalRotation() const {
  return Blend([](const Guide& guide) { return guide.localRotation * kForward; });
}

Vec3 GuideSet::GetLerpPosition(float rate, Vec3 offset, float clumping) const {
  if (!(rate >= 0 && rate <= 1)) {
    throw std::out_of_range(fmt::format("can't get Lerp position outside guide bounds. Was {}", rate));
  }
  const Vec3 blended = Blend([rate](const Guide& guide) { return guide.GetLocalPosition(rate); }) + offset;
  // Clumping draws in the offset as well: at 1 the strand lies on the nearest guide.
  return clumping == 0 ? blended : LerpUnclamped(blended, _guides.front()->GetLocalPosition(rate), clumping);
}

float GuideSet::GetLerpTotalLength() const {
  const auto [shortest, longest] = std::ranges::minmax(_guides, {}, &Guide::Length);
  // Rounding in the weights could otherwise carry the blend just past the shortest or longest
  // guide.
  return Clamp(Blend([](const Guide& guide) { return guide.Length(); }), shortest->Length(),
               longest->Length());
}

}  // namespace Hometide::Tressora
