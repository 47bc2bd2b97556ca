#pragma once

#include "engine/core/math.h"

/// The player's ears.
namespace Hometide::AudioListener {

/// A factor on every sound, in 0..1.
float Volume();
void SetVolume(float volume);

/// Where sounds in space are heard from: the main camera, or else the origin.
Vec3 Position();

}  // namespace Hometide::AudioListener
