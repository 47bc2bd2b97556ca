#include "minigames/arcade/runner/levels.h"

namespace Hometide::Gameboy::Runner {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum LandName;
  static const std::vector<Level> levels{
      {Meadow, kWhite, kRed, {"🍄", "🐌", "🦔"}, 8, 10},
      {Beach, kOak, kBlue, {"🦀", "🐢", "🍍"}, 7, 9.5f},
      {Snow, kRose, kViolet, {"🐧", "🎁", "🧊"}, 6.5f, 9},
      {Candy, kButter, kTeal, {"🧁", "🍰", "🍓"}, 6, 8},
      {Night, kLilac, kYellow, {"🎃", "🦉", "🐸"}, 5.5f, 7},
  };
  return levels;
}

}  // namespace Hometide::Gameboy::Runner
