#pragma once

#include "engine/scene/object.h"

/// The player's ears.
namespace Hometide::AudioListener {

/// A factor on every sound, in 0..1.
float Volume();
void SetVolume(float volume);

/// Where sounds in space are heard from: at the object followed, or else at the origin.
Vec3 Position();
void Follow(Handle<Object> object);

}  // namespace Hometide::AudioListener
