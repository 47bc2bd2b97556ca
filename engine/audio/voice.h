#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace Hometide {

/// One sound on the audio device, which is cut off when this is destroyed. It is silent in a headless run,
/// when there is no device, and when all the device's channels are busy. Internal to this folder.
class Voice {
public:
  Voice(const AudioClip& clip, float pitch, bool loop, float volume);
  ~Voice();

  void SetVolume(float volume);

private:
  struct Channel;

  std::unique_ptr<Channel> _channel;
};

}  // namespace Hometide
