#pragma once

#include "engine/audio/audio_clip.h"

/// The game's sounds. Each is synthesised when it is first asked for.
namespace Hometide::Art {

/// A soft wooden tick.
AudioClipRef NeutralClickSound();
/// Two bright notes going up.
AudioClipRef PositiveClickSound();
/// Two dull notes going down.
AudioClipRef NegativeClickSound();
/// Gently bubbling water, which loops without a seam.
AudioClipRef WaterSound();

}  // namespace Hometide::Art
