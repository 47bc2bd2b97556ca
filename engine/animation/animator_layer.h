#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/animation/pose_mixer.h"
#include "engine/animation/transition.h"

namespace Hometide {

/// The state that a layer is in, or is fading into. The name is empty while it plays none.
struct AnimatorStateInfo {
  std::string name;
  float length = 0;          ///< In seconds, at speed 1.
  float normalizedTime = 0;  ///< The whole part counts the loops.
};

/// One of the clips of a blend state, and the parameter value at which it plays alone.
struct BlendClip {
  float threshold;
  Clip clip;
};

/// One state machine of an `Animator`. It plays nothing until told to, by `Play` or by a transition from
/// `kAnyState`. A state that does not loop holds its last pose.
class AnimatorLayer {
public:
  static constexpr float kDefaultFade = 0.15f;  // s

  explicit AnimatorLayer(std::vector<std::string> mask = {}) : _mask(std::move(mask)) {}

  /// How far it overrides the layers below.
  float weight = 1;

  /// The state is named after the clip. It takes the place of an earlier state of that name from the next
  /// time it is entered. A clip with no tracks makes a state in which all is at rest.
  void AddState(Clip clip);
  /// A state that mixes clips, kept in step, by a float parameter. Thresholds go in rising order.
  void AddBlendState(std::string name, std::string parameter, std::vector<BlendClip> clips);
  /// Transitions are tried in the order added.
  Transition& AddTransition(std::string from, std::string to, float fadeSeconds = kDefaultFade);

  bool HasState(std::string_view name) const { return Find(name) != nullptr; }

  /// Starts the state afresh, fading from whatever shows. An unknown name is logged as an error.
  void CrossFade(std::string_view name, float seconds, float normalizedTime = 0);

  void Play(std::string_view name, float normalizedTime = 0) { CrossFade(name, 0, normalizedTime); }

  /// Fades out to the layers below, or to rest.
  void Stop(float fadeSeconds = 0);
  void SetNormalizedTime(float normalizedTime);

  AnimatorStateInfo CurrentState() const;

  bool IsInTransition() const { return !_playing.empty() && _playing.back().fade < 1; }

private:
  friend class Animator;

  struct State {
    std::string name;
    std::string parameter;
    std::vector<BlendClip> clips;
  };

  /// A state that shows. Each fades in over all that came before it.
  struct Playback {
    const State* state = nullptr;  // none after `Stop`
    Playhead playhead;
    float fade = 1;
    float fadeSeconds = 0;
    size_t lowerClip = 0;  // a blend state mixes this clip with the next
    float upperShare = 0;

    void ChooseClips(float parameter);
    const Clip& MainClip() const;
    float Length() const;
  };

  const State* Find(std::string_view name) const;
  void Enter(const State* state, float fadeSeconds, float normalizedTime);
  void TakeTransition(AnimatorParameters& parameters);
  void Advance(float seconds, AnimatorParameters& parameters, std::vector<std::string>& events);
  void AddTo(PoseMixer& mixer, Object& root);

  std::vector<std::string> _mask;
  std::deque<State> _states;
  std::deque<Transition> _transitions;
  std::vector<Playback> _playing;  // the current state is last
  std::vector<PoseMixer::Sample> _samples;
};

}  // namespace Hometide
