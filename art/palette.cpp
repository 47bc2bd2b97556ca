/*
 * Picks and mixes palette colours by plain arithmetic, keeping no state.
 */
#include "art/palette.h"

#include <array>

namespace Hometide::Art {

Color ToyColor(int index) {
  static constexpr std::array kColors{kPink, kBlue, kYellow, kGreen, kViolet, kOrange, kRed};
  constexpr int kCount = kColors.size();
  // `%` keeps the sign, so -1 needs the second step to become 6, the red.
  return kColors[(index % kCount + kCount) % kCount];
}

Color Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

Color Darker(Color color, float amount) { return Lerp(color, color * color * Hex(0x705070), amount); }

}  // namespace Hometide::Art
