#include "engine/audio/audio_listener.h"

#include "engine/core/per_run.h"

namespace Hometide {
namespace {

struct ListenerState {
  float volume = 1;
  Handle<Object> object;
};

}  // namespace

float AudioListener::Volume() { return PerRun<ListenerState>().volume; }

void AudioListener::SetVolume(float volume) { PerRun<ListenerState>().volume = Clamp01(volume); }

Vec3 AudioListener::Position() {
  const Handle<Object>& object = PerRun<ListenerState>().object;
  return object ? object->Position() : kZero;
}

void AudioListener::Follow(Handle<Object> object) { PerRun<ListenerState>().object = std::move(object); }

}  // namespace Hometide
