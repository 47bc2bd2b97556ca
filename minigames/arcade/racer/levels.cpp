#include "minigames/arcade/racer/levels.h"

namespace Hometide::Gameboy::Racer {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum LandName;
  static const std::vector<Level> levels{
      {Meadow, kRed, Hex(0x8791B0), 140, 4, 5.5f},     {Beach, kPink, Hex(0xB59A8F), 155, 3.8f, 5},
      {Snow, kOrange, Hex(0x7F9BCB), 170, 3.5f, 4.8f}, {Candy, kRed, Hex(0x9C6648), 185, 3.2f, 4.5f},
      {Night, kPink, Hex(0x453F7A), 200, 3, 4},
  };
  return levels;
}

}  // namespace Hometide::Gameboy::Racer
