/*
 * Plays clips on pooled sources and applies the stored sound switch to the listener's volume. The
 * play methods meet in Play, which takes a source from the pool, sets it up and, unless the clip
 * loops, starts a job that gives the source back when the clip's length has passed.
 */
#include "template/audio/audio_module.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/settings.h"
#include "template/animation/animation_system.h"

namespace Hometide {
namespace {

constexpr char kAudioEnabledKey[] = "AudioEnabled";

// Counts down the clip's length in the animation module's real time, so it goes on while the game
// is paused. With 0.5 seconds and steps of 0.2, the third step returns the source. An infinite
// step, used to complete jobs early, returns it at once.
struct WaitForClipAnimation : JobOn<AudioSource> {
  float secondsLeft = 0;

  bool Execute(float deltaTime) {
    secondsLeft -= deltaTime;
    if (secondsLeft > 0) return true;
    Tessary::Audio().Pool(target);
    return false;
  }
};

}  // namespace

// Sound counts as on until a choice has been stored.
bool AudioModule::AudioEnabled() const { return Settings::GetInt(kAudioEnabledKey, 1) == 1; }

void AudioModule::SetAudioEnabled(bool enabled) {
  AudioListener::SetVolume(enabled ? 1 : 0);
  Settings::SetInt(kAudioEnabledKey, enabled ? 1 : 0);
  Settings::Save();
}

Handle<AudioSource> AudioModule::Play2DClip(const AudioClipRef& clip, bool isLooping) {
  return Play(clip, kZero, 0, isLooping);
}

Handle<AudioSource> AudioModule::Play3DClip(const AudioClipRef& clip, Vec3 position, bool isLooping) {
  return Play(clip, position, 1, isLooping);
}

void AudioModule::PlayButtonClickAudio(ButtonState state) {
  const auto& clip = state == ButtonState::Positive   ? positiveButtonClick
                     : state == ButtonState::Negative ? negativeButtonClick
                                                      : neutralButtonClick;
  // The switch is tested first, so no clip is made while sound is off.
  if (AudioEnabled() && clip) Play2DClip(clip());
}

void AudioModule::OnCreate() { AudioListener::SetVolume(AudioEnabled() ? 1 : 0); }

Handle<AudioSource> AudioModule::Play(const AudioClipRef& clip, Vec3 position, float spatialBlend,
                                      bool isLooping) {
  // Tested before a source is fetched, so an empty clip takes none from the pool.
  if (!clip) return nullptr;
  Handle<AudioSource> source = FetchAudioSource();
  source->object().SetPosition(position);
  // A reused source still carries the settings of its last clip, so clip, loop and blend are all
  // set before it plays.
  source->clip = clip;
  source->loop = isLooping;
  source->spatialBlend = spatialBlend;
  source->Play();
  if (!isLooping) StartJob(WaitForClipAnimation{{source}, clip->Length()});
  return source;
}

}  // namespace Hometide
