#pragma once

#include <deque>
#include <string_view>

#include "engine/animation/animation_player.h"
#include "engine/animation/playhead.h"

namespace Hometide {

/// Plays named clips, one at a time. What a clip has moved stays where it is when the clip ends or stops.
///
///     panel.Add<ClipPlayer>().AddClip(Clip("Show", 0.3f).Scale("", {{0, 0}, {0.3f, 1}})).Play();
class ClipPlayer : public AnimationPlayer {
public:
  /// Starts the default clip whenever the player is enabled.
  bool playOnEnable = false;

  /// The first clip added is the default one.
  ClipPlayer& AddClip(Clip clip);

  void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

  const std::string& DefaultClip() const { return _defaultClip; }

  bool HasClip(std::string_view name) const { return Find(name) != nullptr; }

  /// In seconds; 0 for a name that it does not know.
  float Length(std::string_view name) const;

  void Play() { Play(_defaultClip); }

  /// Starts the clip afresh in place of what plays, and shows it at once. An unknown name is logged as an
  /// error.
  void Play(std::string_view name, float normalizedTime = 0);
  /// Disabling the player stops it too.
  void Stop();

  bool IsPlaying() const { return _playing; }

  bool IsPlaying(std::string_view name) const { return _playing && _clip->Name() == name; }

  /// Of the clip last played. The whole part counts its loops.
  float NormalizedTime() const { return static_cast<float>(_playhead.normalizedTime); }

  /// Jumps there, raising no events on the way, and shows it at once.
  void SetNormalizedTime(float normalizedTime);

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float seconds, std::vector<std::string>& events) override;

private:
  const Clip* Find(std::string_view name) const;
  void ShowPose();

  std::deque<Clip> _clips;
  std::string _defaultClip;
  const Clip* _clip = nullptr;
  Playhead _playhead;
  bool _playing = false;
};

}  // namespace Hometide
