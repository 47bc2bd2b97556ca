#pragma once

#include <span>
#include <vector>

#include "hair/strands/guide.h"

namespace Hometide::Tressora {

/// The one to three guides that shape the strand of one root.
class GuideSet {
public:
  /// Takes the nearest of the candidates, of which there is at least one, and if that is a mixed lock the
  /// next two mixed locks that there are.
  GuideSet(Vec3 root, std::span<const Guide* const> candidates);

  /// Nearest first.
  const std::vector<const Guide*>& Guides() const { return _guides; }

  /// A direction, not normalised.
  Vec3 GetLerpLocalRotation() const;
  /// The blend of the guides, moved by `offset` and then drawn toward the nearest by `clumping`. Throws
  /// `std::out_of_range` for a rate outside 0..1.
  Vec3 GetLerpPosition(float rate, Vec3 offset, float clumping) const;
  float GetLerpTotalLength() const;

private:
  template <class Property>
  auto Blend(const Property& property) const;

  std::vector<const Guide*> _guides;
  std::vector<float> _influences;
};

}  // namespace Hometide::Tressora
