/*
 * Keeps the overall volume within 0..1 in the state that `PerRun` provides, and asks for the main
 * camera at each call, so the position follows a change of camera.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

struct ListenerState {
  float volume = 1;
};

}  // namespace

float AudioListener::Volume() { return PerRun<ListenerState>().volume; }

void AudioListener::SetVolume(float volume) { PerRun<ListenerState>().volume = Clamp01(volume); }

Vec3 AudioListener::Position() {
  const Handle<Camera> camera = Camera::Main();
  return camera ? camera->object().Position() : kZero;
}

}  // namespace Hometide
