/*
 * Holds the runner's five levels, each pairing a land with the rabbit's colours, its obstacles and
 * its pace. The last three numbers of a level are the smallest gap, the largest gap and the speed.
 */
#include "minigames/arcade/runner/levels.h"

namespace Hometide::Gameboy::Runner {

// The tables are built on the first call and every call returns the same vector. `BuildScene`
// relies on that, as it finds a level's index from its address. At the starting speed the smallest
// gap takes 8 / 4.6 = 1.7 s in the first level and 5.5 / 6 = 0.9 s in the last.
const std::vector<Level>& Levels() {
  using namespace Art;
  // clang-format off
  static const Land farm{Hex(0x5EC2F2), Hex(0xE2F6FF), Hex(0xA9D8C8), Hex(0xC9E77A), kGreen, Hex(0xC98A55),
                         "🌞", "🌻", "🌾"};
  static const Land desert{Hex(0xFFA86B), Hex(0xFFF0C9), Hex(0xE9A073), Hex(0xF6CF8E), Hex(0xF2C46B),
                           Hex(0xD39356), "☀️", "🐪", "🌺"};
  static const Land autumn{Hex(0x8FC8EE), Hex(0xFFF1DC), Hex(0xC2AEDD), Hex(0xF5B267), Hex(0xE8903C),
                           Hex(0x9A5B3A), "🌤️", "🍁", "🍄"};
  static const Land jungle{Hex(0x44C6A8), Hex(0xDDFBEF), Hex(0x85CFA6), Hex(0x46B36E), Hex(0x62C44A),
                           Hex(0x8A5A3A), "🌞", "🌴", "🌺"};
  static const Land moon{Hex(0x2A2C6E), Hex(0x6C5DC0), Hex(0x8478D0), Hex(0xA9A2DA), Hex(0xD9D4EE),
                         Hex(0x9D95C6), "🪐", "🚀", "⭐"};
  // First one thing at a time and far apart; later two in a row, closer together and faster.
  static const std::vector<Level> levels{
      {farm, kWhite, kRed, {{"🥕"}, {"🐔"}, {"🎃"}}, 8, 10, 4.6f},
      {desert, kOak, kBlue, {{"🌵"}, {"🦂"}, {"🌵", 2}}, 7, 9.5f, 5},
      {autumn, kRose, kViolet, {{"🦔"}, {"🌰", 2}, {"🍂"}}, 6.5f, 9, 5.3f},
      {jungle, kButter, kRed, {{"🐢"}, {"🍍", 2}, {"🐸"}, {"🐢", 2}}, 6, 8, 5.6f},
      {moon, kWhite, kYellow, {{"👾"}, {"🌑", 2}, {"🛸"}, {"👾", 2}}, 5.5f, 7, 6},
  };
  // clang-format on
  return levels;
}

}  // namespace Hometide::Gameboy::Runner
