#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Hometide::PlugIn {

enum class DeviceKind { Fan, Radio, Lamp, Television, FishTank, Keyboard };

struct Device {
  DeviceKind kind;
  Color color;  ///< Of the device, its cable and its plug.
};

/// Neighbouring cables wound round one another on a stretch of the way down.
struct Twist {
  int first = 0;      ///< The place of the leftmost of them at the top of the stretch, counted from the left.
  int count = 2;      ///< How many turn together.
  int halfTurns = 1;  ///< Their turn about the upright between them; the sign is the sense.
};

struct Level {
  int room = 0;
  int slots = 4;  ///< Holes in the strip, four to six.
  /// Holes that a child's safety cap closes, from the left: no plug goes there. At least four stay open, and
  /// more than there are devices.
  std::vector<int> capped;
  int layout = 0;               ///< Where she and the devices stand on and behind the desk, 0 to 4.
  bool night = false;           ///< Bedtime: the window shows the dark garden, and the lamp lights the end.
  std::vector<Device> devices;  ///< Two to four, from left to right.
  /// The cables come down wound so, one stretch after another, from the desk to the strip; with none they are
  /// whirled.
  std::vector<Twist> setTangle;
};

const std::vector<Level>& Levels();

/// Throws an error that names what is wrong with the level.
void Validate(const Level& level);

}  // namespace Hometide::PlugIn
