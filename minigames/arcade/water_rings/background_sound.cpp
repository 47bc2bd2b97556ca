/*
 * Tests the shared Instance before anything else, so a later copy is destroyed without reaching
 * the line that starts its sound.
 */
#include "minigames/arcade/water_rings/background_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Hometide::WaterRing {

void BackgroundSound::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
  if (auto* source = object().Get<AudioSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace Hometide::WaterRing
