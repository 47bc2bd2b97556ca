#pragma once

#include "engine/animation/clip_player.h"
#include "engine/core/color.h"

namespace Hometide::HairCuttingGame {

/// Upright scissors that point along -x with the middle of their blades at the origin. The player on them
/// has the clip "ScissorsAnim".
ClipPlayer& AddScissors(Object& parent, Color handles);

}  // namespace Hometide::HairCuttingGame
