/*
 * Starts a voice for each sound and keeps it in `_sounds` with the time at which it ends. The late
 * frame drops voices that have played out and gives the rest their current volume, so changes of
 * distance or volume are heard while a sound plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr float kLowestPitch = 0.1f;
// The device runs a little behind the engine's clock; a voice is kept this much longer so as to play out.
constexpr float kDeviceLag = 0.2f;  // s

}  // namespace

void AudioSource::Play() {
  // One-shots play on; the main sound is dropped even if `Start` then declines to begin a new one.
  std::erase_if(_sounds, [](const Sound& sound) { return !sound.isOneShot; });
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  Start(oneShot, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(_sounds, [](const Sound& sound) { return Time::RealNow() < sound.endsAt; });
}

float AudioSource::AudibleVolume() const {
  const float nearness =
      InverseLerp(maxDistance, 0, Distance(object().Position(), AudioListener::Position()));
  // With `maxDistance` 10, a distance of 2.5 gives a nearness of 0.75; a `spatialBlend` of 0.5
  // softens that to 0.875.
  return Clamp01(volume) * AudioListener::Volume() * Lerp(1, nearness, spatialBlend);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  std::erase_if(_sounds, [](const Sound& sound) { return Time::RealNow() > sound.endsAt + kDeviceLag; });
  for (const Sound& sound : _sounds) sound.voice->SetVolume(AudibleVolume() * sound.volumeScale);
}

void AudioSource::Start(const AudioClipRef& sound, float volumeScale, bool isOneShot) {
  if (!sound || !IsEnabled() || !object().IsActiveInHierarchy()) return;
  const bool loops = loop && !isOneShot;
  // The floor keeps the division below finite: 3 s at pitch 1.5 end after 2 s. A loop ends at
  // infinity, so it is never dropped for its age.
  const float rate = std::max(pitch, kLowestPitch);
  _sounds.push_back({std::make_unique<Voice>(*sound, rate, loops, AudibleVolume() * volumeScale),
                     loops ? kInfinity : Time::RealNow() + sound->Length() / rate, volumeScale, isOneShot});
}

}  // namespace Hometide
