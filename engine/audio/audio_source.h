#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Hometide {

/// Plays sounds while it is enabled, in real time. It keeps time by the engine's clock and never asks the
/// device, so a game runs the same with sound and without.
class AudioSource : public Component {
public:
  // These three are read when a sound starts.
  AudioClipRef clip;
  bool loop = false;
  float pitch = 1;  ///< 2 is an octave up and half as long.

  float volume = 1;
  bool playOnEnable = false;
  /// At 0 the sound is heard alike everywhere; at 1 it falls off linearly, to silence at `maxDistance`.
  float spatialBlend = 0;
  float maxDistance = 50;  ///< From the listener, in world units.

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays a clip once, over whatever else this source plays.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

  /// Stops the one-shots too.
  void Stop() { _sounds.clear(); }

  bool IsPlaying() const;
  /// How loud it is to the listener, in 0..1.
  float AudibleVolume() const;

protected:
  void OnEnable() override;

  void OnDisable() override { Stop(); }

  void OnLateFrame() override;

private:
  struct Sound {
    std::unique_ptr<Voice> voice;
    float endsAt;  // s of real time
    float volumeScale;
    bool isOneShot;
  };

  void Start(const AudioClipRef& sound, float volumeScale, bool isOneShot);

  std::vector<Sound> _sounds;
};

}  // namespace Hometide
