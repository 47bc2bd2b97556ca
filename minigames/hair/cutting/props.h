#pragma once

#include "engine/animation/clip_player.h"
#include "engine/core/color.h"

namespace Hometide::HairCuttingGame {

/// Upright scissors that point along -x with the middle of their blades at the origin. The player on them
/// has the clip "ScissorsAnim". The mother holds them in her right hand, or with `side` -1 in her left.
ClipPlayer& AddScissors(Object& parent, Color handles, float side = 1);

}  // namespace Hometide::HairCuttingGame
