#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "minigames/household/homework/levels.h"

namespace Hometide::Homework {

struct WorksheetStyle {
  Color color;
  bool squared = false;  ///< Squared paper for sums, ruled for the rest.
};

/// Builds the stage's paper with its cards or tiles and its controllers, and slides it onto the desk.
ObjectTemplate Worksheet(const Stage& stage, WorksheetStyle style);

}  // namespace Hometide::Homework
