#include "minigames/hair/plug_in/levels.h"

#include <algorithm>
#include <stdexcept>

#include "art/palette.h"

namespace Hometide::PlugIn {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum DeviceKind;
  static const std::vector<Level> kLevels{
      // One pair, crossed: one move undoes it.
      {.room = 1,
       .slots = 4,
       .layout = 0,
       .devices = {{Fan, kBlue}, {Radio, kRed}},
       .setTangle = {{0, 2, 3}}},
      // The plugs sit where they belong, yet the cables are wound twice the other way; a cap closes the
      // middle
      // of the strip, so the plugs go round one another over the holes at its ends.
      {.room = 0,
       .slots = 5,
       .capped = {2},
       .layout = 1,
       .devices = {{Lamp, kOrange}, {FishTank, kViolet}},
       .setTangle = {{0, 2, -4}}},
      // A wound pair, and the three turned over together below it, on a short strip with one slot to spare.
      {.room = 3,
       .slots = 4,
       .layout = 3,
       .devices = {{Keyboard, kTeal}, {Radio, kPink}, {Lamp, kNavy}},
       .setTangle = {{0, 2, 2}, {0, 3, 1}}},
      // The left cable is wound first with its neighbour, then with the one beyond, in the other sense; the
      // strip is the longest, but two of its holes are capped, so only one open slot is left to spare.
      {.room = 4,
       .slots = 6,
       .capped = {1, 4},
       .layout = 2,
       .devices = {{Lamp, kGreen}, {FishTank, kBlue}, {Keyboard, kOrange}},
       .setTangle = {{0, 2, -3}, {1, 2, 2}, {0, 3, 1}}},
      // Two pairs wound in opposite senses, then the middle two round each other, on a strip with a single
      // slot to spare.
      {.room = 2,
       .slots = 5,
       .layout = 4,
       .night = true,
       .devices = {{Lamp, kRed}, {Radio, kYellow}, {Television, kBlue}, {Fan, kGreen}},
       .setTangle = {{0, 2, 3}, {2, 2, -3}, {1, 2, 2}}},
  };
  return kLevels;
}

void Validate(const Level& level) {
  const int cables = static_cast<int>(level.devices.size());
  if (cables < 2 || cables > 4) {
    throw std::invalid_argument(fmt::format("A cable level has {} devices; it needs two to four.", cables));
  }
  for (const int hole : level.capped) {
    if (hole < 0 || hole >= level.slots || std::ranges::count(level.capped, hole) > 1) {
      throw std::invalid_argument(
          fmt::format("A cap on hole {} does not fit a strip of {}.", hole, level.slots));
    }
  }
  const int open = level.slots - static_cast<int>(level.capped.size());
  if (open < std::max(4, cables + 1) || level.slots > 6) {
    throw std::invalid_argument(fmt::format(
        "A cable level has {} slots for {} plugs; it needs four to six, with one to spare.", open, cables));
  }
  constexpr int kDevicesOfLayout[] = {2, 2, 3, 3, 4};
  if (level.layout < 0 || level.layout > 4 || kDevicesOfLayout[level.layout] != cables) {
    throw std::invalid_argument(fmt::format("Desk layout {} does not fit {} devices.", level.layout, cables));
  }
  for (const Twist& twist : level.setTangle) {
    if (twist.first < 0 || twist.count < 2 || twist.first + twist.count > cables || twist.halfTurns == 0) {
      throw std::invalid_argument(
          fmt::format("A twist of {} cables from place {} by {} half turns does not fit {} cables.",
                      twist.count, twist.first, twist.halfTurns, cables));
    }
  }
}

}  // namespace Hometide::PlugIn
