#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Hometide::PlugIn {

enum class DeviceKind { Fan, Radio, Lamp, Television };

struct Device {
  DeviceKind kind;
  Color color;  ///< Of the device, its cable and its plug.
};

struct Level {
  int room = 0;
  int slots = 4;                ///< Four to six, and more than there are devices.
  std::vector<Device> devices;  ///< Two to four, from left to right.
  int setHalfTwists = 0;        ///< Lays the cables out twisted so often; at 0 they are whirled.
};

const std::vector<Level>& Levels();

/// Throws an error that names what is wrong with the level.
void Validate(const Level& level);

}  // namespace Hometide::PlugIn
