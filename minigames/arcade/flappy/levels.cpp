#include "minigames/arcade/flappy/levels.h"

namespace Hometide::Gameboy::Flappy {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum LandName;
  static const std::vector<Level> levels{
      {Meadow, kYellow, "🌱", {kRed, kViolet, kOrange}, 2.3f, 0.5f},
      {Beach, kTeal, "🌺", {kBlue, kPink, kViolet}, 2.15f, 0.7f},
      {Snow, kRed, "🎩", {kTeal, kOrange, kNavy}, 2.0f, 0.8f},
      {Candy, kBlue, "🎀", {kYellow, kTeal, kViolet}, 1.9f, 0.9f},
      {Night, kPink, "👑", {kYellow, kGreen, kOrange}, 1.8f, 1.0f},
  };
  return levels;
}

}  // namespace Hometide::Gameboy::Flappy
