#include "minigames/hair/plug_in/levels.h"

#include <stdexcept>

#include "art/palette.h"

namespace Hometide::PlugIn {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum DeviceKind;
  static const std::vector<Level> kLevels{
      {.room = 1, .slots = 4, .devices = {{Fan, kBlue}, {Radio, kRed}}, .setHalfTwists = 3},
      {.room = 0, .slots = 4, .devices = {{Lamp, kOrange}, {Television, kViolet}}},
      {.room = 3, .slots = 5, .devices = {{Fan, kTeal}, {Radio, kPink}, {Lamp, kNavy}}, .setHalfTwists = 2},
      {.room = 4, .slots = 5, .devices = {{Lamp, kGreen}, {Television, kViolet}, {Fan, kOrange}}},
      {.room = 2,
       .slots = 6,
       .devices = {{Lamp, kRed}, {Radio, kYellow}, {Television, kBlue}, {Fan, kGreen}}},
  };
  return kLevels;
}

void Validate(const Level& level) {
  const int cables = static_cast<int>(level.devices.size());
  if (cables < 2 || cables > 4) {
    throw std::invalid_argument(fmt::format("A cable level has {} devices; it needs two to four.", cables));
  }
  if (level.slots < std::max(4, cables + 1) || level.slots > 6) {
    throw std::invalid_argument(
        fmt::format("A cable level has {} slots for {} plugs; it needs four to six, with one to spare.",
                    level.slots, cables));
  }
}

}  // namespace Hometide::PlugIn
