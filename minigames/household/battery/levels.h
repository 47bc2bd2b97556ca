#pragma once

#include <vector>

#include "art/art.h"

// A device lies on its back, and is modelled as it is seen: x right, y up the screen, and the table at z 0
// with -z toward the viewer. The screen is about 1 wide.
namespace Hometide::Battery {

/// A piece that has come off and lies on the table.
struct LoosePart {
  Art::Model model;
  Vec3 home;
  Vec2 lying;
  float turn = 0;              ///< Degrees, as it lies.
  bool afterPrevious = false;  ///< It goes on top of the part before it in the list.
};

/// Where a device is mended: each has its own wall, bench top and things around.
enum class Corner { Workshop, Bedroom, Bedside, Kitchen, Playroom, Study };

struct Level {
  Corner corner;
  Vec2 bay;  ///< The middle of the battery compartment.
  int batteries = 1;
  bool hasFlatBatteries = true;  ///< They have to come out first.
  bool hasLatch = false;         ///< It has to be turned before the lid moves.
  Color lid;
  Art::Shape casing = {};  ///< The compartment is cut out of it.
  Art::Model trim{};       ///< All else that is fixed to it.
  Art::Model working{};    ///< What lights up in the end.
  std::vector<LoosePart> looseParts = {};
  /// Where the trays stand on the bench, across and up the screen; they hold parts of the device, and turn
  /// with it.
  Vec2 usedTray{-0.2f, -0.56f};
  Vec2 freshTray{0.2f, -0.56f};
  float yaw = 0;  ///< Degrees, how the device lies askew on the bench.
  Vec2 shift{0};  ///< From the middle of the bench, across and up the screen; the trays move with it.
};

/// Each entry makes one device.
const std::vector<Level (*)()>& Levels();

}  // namespace Hometide::Battery
