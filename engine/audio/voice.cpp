/*
 * Plays a clip on a mixer channel for as long as a `Voice` lives. The constructor takes a channel
 * from the run's shared `AudioDevice`, resamples the clip to the device's rate and starts it; the
 * destructor gives the channel back. For an empty clip, or when no channel is to be had,
 * `_channel` stays null, and `SetVolume` and the destructor then do nothing.
 */
#include "engine/audio/voice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/per_run.h"

namespace Hometide {
namespace {

constexpr int kDeviceRate = 44100;    // samples per second
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kChannelCount = 32;

/// Opened by the first sound of a run. SDL converts from mono at our rate to whatever the hardware takes.
class AudioDevice {
public:
  AudioDevice() {
    if (App().Config().headless) return;
    _open = Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!_open) {
      LogInfo("No audio device, so the game is silent: {}", Mix_GetError());
      return;
    }
    Mix_AllocateChannels(kChannelCount);
    // To the mixer, -1 means every channel, so all voices pause and resume together.
    App().onPause += [](bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); };
  }

  ~AudioDevice() {
    if (!_open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// A channel is its taker's until released, even after its sound has ended.
  std::optional<int> TakeChannel() {
    // Without an open device the loop ends before its first turn, so every voice of the run is
    // silent.
    for (int channel = 0; _open && channel < kChannelCount; ++channel) {
      if (_taken[channel]) continue;
      _taken[channel] = true;
      return channel;
    }
    return std::nullopt;
  }

  void ReleaseChannel(int channel) {
    // Halting comes first because the taker frees its samples right after this, and the mixer must
    // no longer read them.
    Mix_HaltChannel(channel);
    _taken[channel] = false;
  }

private:
  bool _open = false;
  std::bitset<kChannelCount> _taken;
};

/// The mixer has no pitch control, so the pitch goes into the samples.
std::vector<Sint16> Resample(const AudioClip& clip, float pitch) {
  // Source samples per device sample. A 22050 Hz clip at pitch 1 has a step of 0.5, so 100 samples
  // become 200; at pitch 2 the step is 1 and they stay 100.
  const double step = static_cast<double>(pitch) * clip.sampleRate / kDeviceRate;
  // The clip must not be empty, or this would wrap around. The `Voice` constructor returns before
  // that.
  const size_t last = clip.samples.size() - 1;
  std::vector<Sint16> samples(
      static_cast<size_t>(std::ceil(static_cast<double>(clip.samples.size()) / step)));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double place = static_cast<double>(i) * step;
    // Past the final sample there is nothing to blend with, so it is held: in a clip of 10, place
    // 9.5 blends sample 9 with itself.
    const size_t before = std::min(static_cast<size_t>(place), last);
    const float sample = Lerp(clip.samples[before], clip.samples[std::min(before + 1, last)],
                              static_cast<float>(place - static_cast<double>(before)));
    samples[i] = static_cast<Sint16>(Clamp(sample, -1, 1) * SDL_MAX_SINT16);
  }
  return samples;
}

}  // namespace

struct Voice::Channel {
  int number;
  // `chunk` points into these, so they must be neither resized nor freed while the channel plays.
  std::vector<Sint16> samples;
  Mix_Chunk chunk{};
};

Voice::Voice(const AudioClip& clip, float pitch, bool loop, float volume) {
  if (clip.samples.empty()) return;
  const std::optional<int> number = PerRun<AudioDevice>().TakeChannel();
  if (!number) return;
  _channel = std::make_unique<Channel>(Channel{*number, Resample(clip, pitch)});
  _channel->chunk = {.abuf = reinterpret_cast<Uint8*>(_channel->samples.data()),
                     .alen = static_cast<Uint32>(_channel->samples.size() * sizeof(Sint16)),
                     .volume = MIX_MAX_VOLUME};
  // A channel keeps the volume its last taker set, so this comes before the sound starts.
  SetVolume(volume);
  Mix_PlayChannel(*number, &_channel->chunk, loop ? -1 : 0);
}

Voice::~Voice() {
  if (_channel) PerRun<AudioDevice>().ReleaseChannel(_channel->number);
}

void Voice::SetVolume(float volume) {
  // The mixer counts in whole steps up to 128, so 0.5 becomes 64.
  if (_channel) Mix_Volume(_channel->number, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace Hometide
