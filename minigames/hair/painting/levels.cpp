#include "minigames/hair/painting/levels.h"

#include <fmt/format.h>

#include <stdexcept>

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::HairPaintingGame {

using namespace Art;
using namespace Art::HairColors;

void FullLevel::Validate() const {
  if (paintColors.size() == separators.size() + 1) return;
  throw std::invalid_argument(fmt::format("The hair painting level has {} colours for {} hair parts.",
                                          paintColors.size(), separators.size() + 1));
}

const std::vector<FullLevel>& FullLevels() {
  static const std::vector<FullLevel> levels = {
      {kChestnut, {.drop = 0.36f, .taper = 0.02f, .wave = 0.003f, .fringe = false}, {kPink, kBlue}, {0.97f}},
      {kCocoa, {.drop = 0.42f, .wave = 0.011f, .fringe = false}, {kViolet, kTeal}, {0.92f}},
      {kHoney, {.drop = 0.42f, .wave = 0.003f, .flick = 0.04f, .fringe = false}, {kBlue, kPink}, {1.0f}},
      {kRaven,
       {.drop = 0.47f, .wave = 0.012f, .waveLength = 0.26f, .fringe = false},
       {kRed, kYellow},
       {0.86f}},
      {kGinger,
       {.drop = 0.48f, .wave = 0.01f, .waveLength = 0.15f, .fringe = false},
       {kTeal, kViolet},
       {0.94f}},
  };
  return levels;
}

const std::vector<FullLevel>& FullFallbackLevels() {
  static const std::vector<FullLevel> levels = [] {
    std::vector<FullLevel> all = FullLevels();
    all[3].paintColors = {kRed, kOrange, kYellow};
    all[4].paintColors = {kPink, kViolet, kTeal};
    all[3].separators = all[4].separators = {1.05f, 0.83f};
    return all;
  }();
  return levels;
}

const std::vector<DipDyeLevel>& DipDyeLevels() {
  static const std::vector<DipDyeLevel> levels = {
      {kHoney, {.drop = 0.48f, .wave = 0.004f}, kPink, 0.78f},
      {kCocoa, {.drop = 0.5f, .wave = 0.012f, .fringe = false}, kTeal, 0.79f, true},
      {kGinger, {.drop = 0.42f, .taper = 0.02f, .wave = 0.003f, .flick = 0.04f}, kYellow, 0.82f},
      {kRaven, {.drop = 0.52f, .wave = 0.01f, .waveLength = 0.16f}, Hex(0xB57BFF), 0.8f, true},
      {Hex(0xF590B8), {.drop = 0.52f, .wave = 0.013f, .waveLength = 0.26f, .fringe = false}, kBlue, 0.82f},
  };
  return levels;
}

}  // namespace Hometide::HairPaintingGame
