#pragma once

#include "engine/audio/audio_source.h"
#include "template/helpers/simple_pool.h"

namespace Hometide {

/// The stored sound switch, the button clicks, and clips played on reusable sources.
class AudioModule : public Component {
public:
  enum class ButtonState { Neutral, Positive, Negative };

  /// Each makes its clip when it is first played.
  std::function<AudioClipRef()> neutralButtonClick, positiveButtonClick, negativeButtonClick;

  bool AudioEnabled() const;
  /// Off silences every sound of the game.
  void SetAudioEnabled(bool enabled);

  /// Empty without a clip. A looping clip keeps its source until the caller gives it to `Pool`.
  Handle<AudioSource> Play2DClip(const AudioClipRef& clip, bool isLooping = false);
  Handle<AudioSource> Play3DClip(const AudioClipRef& clip, Vec3 position, bool isLooping = false);
  void PlayButtonClickAudio(ButtonState state = ButtonState::Neutral);

  Handle<AudioSource> FetchAudioSource() { return _audioSources.Pop(); }

  void Pool(const Handle<AudioSource>& source) { _audioSources.Push(source); }

protected:
  void OnCreate() override;

private:
  Handle<AudioSource> Play(const AudioClipRef& clip, Vec3 position, float spatialBlend, bool isLooping);

  SimplePool<AudioSource> _audioSources{0,
                                        [] { return &NewObject("ReusableAudioSource").Add<AudioSource>(); },
                                        nullptr, [](AudioSource& source) { source.volume = 1; }};
};

}  // namespace Hometide
