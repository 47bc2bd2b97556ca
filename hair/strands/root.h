#pragma once

#include "engine/core/math.h"

namespace Hometide::Tressora {

/// A point of the scalp that hair grows from.
struct Root {
  /// Three regions of the scalp, which a parting keeps apart, and the borders where two of them mingle.
  enum Zone : int { A, B, C, AB, BC, CA };

  static constexpr int kZoneCount = 6;

  int zone = A;
  Vec3 localPos{0};

  bool operator==(const Root&) const = default;
};

}  // namespace Hometide::Tressora
