#pragma once

#include <vector>

#include "hair/strands/root.h"

namespace Hometide::Tressora {

struct GuideSegment {
  bool canMove = true;
  Vec3 localPosition{0};
};

/// A styled line that shows how the hair around it falls.
struct Guide {
  std::vector<GuideSegment> segments;  ///< Root first, at least two, and evenly spaced but for the last.
  Quat localRotation = kNoRotation;
  bool mixedLock = false;  ///< Its strands blend with the next two mixed guides.
  int zone = Root::A;      ///< The generator takes it from the nearest root.

  int SegmentCount() const { return static_cast<int>(segments.size()); }

  Vec3 Start() const { return segments.front().localPosition; }

  float SegmentLength() const;
  float LastSegmentLength() const;
  float Length() const;
  /// Throws `std::out_of_range` for a rate outside 0..1.
  Vec3 GetLocalPosition(float rate) const;
};

}  // namespace Hometide::Tressora
