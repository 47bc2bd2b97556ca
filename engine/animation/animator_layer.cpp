/*
 * Plays one state machine as a stack of playbacks, newest last. In a frame, `Advance` takes at
 * most one transition, raises the fades, chooses clips and moves the playheads, then drops the
 * playbacks that a finished fade covers. `AddTo` turns what remains into weighted clip samples for
 * the mixer. Playbacks point into `_states`, a deque that grows only at its end, so adding states
 * leaves those pointers valid.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/log.h"

namespace Hometide {

void AnimatorLayer::AddState(Clip clip) {
  std::string name = clip.Name();
  AddBlendState(std::move(name), "", {{0, std::move(clip)}});
}

void AnimatorLayer::AddBlendState(std::string name, std::string parameter, std::vector<BlendClip> clips) {
  // Playbacks index `clips` unchecked, so a state needs at least one.
  if (clips.empty()) clips.push_back({0, Clip(name, 0)});
  _states.push_back({std::move(name), std::move(parameter), std::move(clips)});
}

Transition& AnimatorLayer::AddTransition(std::string from, std::string to, float fadeSeconds) {
  return _transitions.emplace_back(std::move(from), std::move(to), fadeSeconds);
}

void AnimatorLayer::CrossFade(std::string_view name, float seconds, float normalizedTime) {
  const State* state = Find(name);
  if (!state) {
    LogError("The animator has no state \"{}\"", name);
    return;
  }
  Enter(state, seconds, normalizedTime);
}

void AnimatorLayer::Stop(float fadeSeconds) { Enter(nullptr, fadeSeconds, 0); }

void AnimatorLayer::SetNormalizedTime(float normalizedTime) {
  if (!_playing.empty()) _playing.back().playhead = {normalizedTime};
}

AnimatorStateInfo AnimatorLayer::CurrentState() const {
  if (_playing.empty() || !_playing.back().state) return {};
  const Playback& current = _playing.back();
  return {current.state->name, current.Length(), static_cast<float>(current.playhead.normalizedTime)};
}

const AnimatorLayer::State* AnimatorLayer::Find(std::string_view name) const {
  for (const State& state : std::views::reverse(_states)) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

void AnimatorLayer::Enter(const State* state, float fadeSeconds, float normalizedTime) {
  const bool fades = fadeSeconds > 0;
  // Without a fade the old playbacks go at once. The new one starts at fade 1, which also keeps
  // `Advance` from dividing by a zero `fadeSeconds`.
  if (!fades) _playing.clear();
  _playing.push_back(
      {.state = state, .playhead = {normalizedTime}, .fade = fades ? 0.f : 1.f, .fadeSeconds = fadeSeconds});
}

void AnimatorLayer::TakeTransition(AnimatorParameters& parameters) {
  if (_transitions.empty()) return;
  const AnimatorStateInfo current = CurrentState();
  for (const Transition& transition : _transitions) {
    // A transition from any state is skipped while its target is current, or it could restart that
    // state again and again. One that names its source may lead back to it.
    const bool applies =
        transition.from == kAnyState ? transition.to != current.name : transition.from == current.name;
    if (applies && transition.Take(parameters, current.normalizedTime)) {
      CrossFade(transition.to, transition.fadeSeconds);
      return;
    }
  }
}

void AnimatorLayer::Advance(float seconds, AnimatorParameters& parameters, std::vector<std::string>& events) {
  TakeTransition(parameters);
  for (Playback& playback : _playing) {
    if (playback.fade < 1)
      playback.fade = std::min(playback.fade + std::abs(seconds) / playback.fadeSeconds, 1.f);
    if (!playback.state) continue;
    // Must come before `Length`, which depends on the chosen clips and their mix.
    playback.ChooseClips(parameters.Get(playback.state->parameter));
    const float lengths = seconds / playback.Length();
    if (&playback == &_playing.back()) {
      playback.playhead.Advance(playback.MainClip(), lengths, events);
    } else {
      playback.playhead.normalizedTime += lengths;  // a state that has been left raises no more events
    }
  }
  while (_playing.size() > 1 && _playing[1].fade >= 1) _playing.erase(_playing.begin());
}

void AnimatorLayer::AddTo(PoseMixer& mixer, Object& root) {
  _samples.clear();
  float uncovered = std::clamp(weight, 0.f, 1.f);
  for (const Playback& playback : std::views::reverse(_playing)) {
    // Newer playbacks take their share first. At weight 1, a newest fade of 0.25 smooths to about
    // 0.16, and a fully faded one beneath it gets the other 0.84.
    const float share = uncovered * glm::smoothstep(0.f, 1.f, playback.fade);
    uncovered -= share;
    // After `Stop`, the empty playback uses up its share without a sample, which lets the layers
    // below show through.
    if (!playback.state) continue;
    const auto sample = [&](size_t index, float clipShare) {
      // This also guards the index: `lowerClip + 1` may lie past the last clip, but its share is
      // then zero.
      if (share * clipShare <= 0) return;
      const Clip& clip = playback.state->clips[index].clip;
      _samples.push_back({&clip, playback.playhead.ClipTime(clip), share * clipShare});
    };
    sample(playback.lowerClip, 1 - playback.upperShare);
    sample(playback.lowerClip + 1, playback.upperShare);
  }
  if (!_samples.empty()) mixer.AddLayer(root, _samples, _mask);
}

void AnimatorLayer::Playback::ChooseClips(float parameter) {
  const std::vector<BlendClip>& clips = state->clips;
  // With thresholds 0, 1 and 3, a parameter of 1.5 gives upper 2, lower 1 and a share of 0.25.
  // Outside the range the end clip plays alone. Equal thresholds never make the divisor zero, as
  // the upper one is strictly above the parameter.
  const size_t upper = std::ranges::upper_bound(clips, parameter, {}, &BlendClip::threshold) - clips.begin();
  lowerClip = upper > 0 ? upper - 1 : 0;
  upperShare = 0;
  if (upper == 0 || upper == clips.size()) return;
  upperShare =
      (parameter - clips[lowerClip].threshold) / (clips[upper].threshold - clips[lowerClip].threshold);
}

const Clip& AnimatorLayer::Playback::MainClip() const {
  return state->clips[upperShare > 0.5f ? lowerClip + 1 : lowerClip].clip;
}

float AnimatorLayer::Playback::Length() const {
  const float lower = state->clips[lowerClip].clip.Length();
  return upperShare > 0 ? std::lerp(lower, state->clips[lowerClip + 1].clip.Length(), upperShare) : lower;
}

}  // namespace Hometide
