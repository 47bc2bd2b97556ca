#pragma once

#include "hair/strands/hairstyle.h"

namespace Hometide::Tressora {

/// Hangs straight down from `start`, pinned at its root.
inline Guide HangingGuide(Vec3 start, int points = 8, float spacing = 0.0625f) {
  Guide guide;
  for (int i = 0; i < points; ++i) guide.segments.push_back({i > 0, start + kDown * (spacing * i)});
  return guide;
}

/// `strands` strands from one root, which lies at `start`.
inline Hairstyle Tuft(int strands, Vec3 start = {0, 0, -0.25f}) {
  Hairstyle style;
  style.roots = {{Root::A, start}};
  style.guides = {HangingGuide(start)};
  style.hairDensity = static_cast<float>(strands);
  style.maxSegmentCount = 0;
  return style;
}

}  // namespace Hometide::Tressora
