#include "minigames/arcade/flappy/levels.h"

namespace Hometide::Gameboy::Flappy {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum LandName;
  using enum ColumnKind;
  // Each level flies its own course: first level and wide, then low, then high, then up and down,
  // and at last up and down, narrow, close together and fast.
  static const std::vector<Level> levels{
      {Meadow, kYellow, "🌱", Crayon, {kRed, kViolet, kOrange}, 2.4f, 0.05f, 0.6f, 3.6f, 4.4f, 1.4f},
      {Beach, kTeal, "🌺", Surfboard, {kOrange, kPink, kBlue}, 2.2f, -0.75f, 0.05f, 3.3f, 4.6f, 1.6f},
      {Snow, kRed, "🎩", Icicle, {Hex(0x8FD3FF), Hex(0xB9E4FF)}, 2.1f, 0.5f, 1.3f, 3.2f, 4.0f, 1.7f},
      {Candy, kBlue, "🎀", CandyCane, {kRed, kGreen, kViolet}, 1.95f, -0.75f, 1.15f, 3.0f, 4.2f, 1.8f},
      {Night, kPink, "👑", Rocket, {kYellow, kTeal, kOrange}, 1.85f, -0.85f, 1.3f, 2.7f, 3.5f, 1.9f},
  };
  return levels;
}

}  // namespace Hometide::Gameboy::Flappy
