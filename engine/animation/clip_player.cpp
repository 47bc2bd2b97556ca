/*
 * Plays one clip at a time by moving a playhead and handing the mixer a single sample of full
 * weight. `Play` picks the clip and places the playhead; `Animate` then advances it, collects
 * events and shows the pose. Stopping applies the mixer with no layer, so the last pose stays
 * while the properties are let go.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace Hometide {

ClipPlayer& ClipPlayer::AddClip(Clip clip) {
  if (_clips.empty()) _defaultClip = clip.Name();
  // Pushing at the front of a deque leaves its elements where they are, so `_clip` and the mixer's
  // bindings, which point at clips, stay valid.
  _clips.push_front(std::move(clip));  // where it hides an earlier one of the same name
  return *this;
}

float ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = Find(name);
  return clip ? clip->Length() : 0;
}

void ClipPlayer::Play(std::string_view name, float normalizedTime) {
  const Clip* clip = Find(name);
  if (!clip) {
    LogError("\"{}\" has no clip \"{}\"", object().name, name);
    return;
  }
  _clip = clip;
  // Has to precede the jump, which would otherwise show the pose and let go of it at once.
  _playing = true;
  SetNormalizedTime(normalizedTime);
}

void ClipPlayer::Stop() {
  _playing = false;
  Mixer().Apply(PoseMixer::Release::Hold);  // an empty pose, which lets go of every property
}

void ClipPlayer::SetNormalizedTime(float normalizedTime) {
  _playhead = {normalizedTime};
  if (_clip && IsRunning()) ShowPose();
  if (!_playing) Stop();
}

void ClipPlayer::OnEnable() {
  AnimationPlayer::OnEnable();
  if (_playing) {
    ShowPose();
  } else if (playOnEnable && !_clips.empty()) {
    Play();
  }
}

void ClipPlayer::OnDisable() {
  AnimationPlayer::OnDisable();
  _playing = false;
}

void ClipPlayer::Animate(float seconds, std::vector<std::string>& events) {
  if (!_playing) return;
  _playhead.Advance(*_clip, seconds / _clip->Length(), events);
  ShowPose();
  const double time = _playhead.normalizedTime;
  // Strictly past 1, because `Advance` leaves an event at exactly 1 to the following step.
  if (_clip->WrapMode() == Wrap::Once && (time > 1 || time < 0)) {
    _playhead = {std::clamp(time, 0., 1.)};
    Stop();
  }
}

const Clip* ClipPlayer::Find(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &Clip::Name);
  return found == _clips.end() ? nullptr : &*found;
}

void ClipPlayer::ShowPose() {
  const PoseMixer::Sample sample{_clip, _playhead.ClipTime(*_clip), 1};
  Mixer().AddLayer(object(), {&sample, 1});
  Mixer().Apply(PoseMixer::Release::Hold);
}

}  // namespace Hometide
