#include "minigames/arcade/water_rings/background_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "minigames/arcade/water_rings/level_management.h"

namespace Hometide::WaterRing {

void BackgroundSound::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
}

void BackgroundSound::OnFrame() {
  auto& source = object().Require<AudioSource>();
  if (!LevelManagement::Instance) {
    source.Stop();
  } else if (!source.IsPlaying()) {
    source.Play();
  }
}

}  // namespace Hometide::WaterRing
