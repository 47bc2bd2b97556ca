/*
 * Plays tweens as the steps of one longer tween. The sequence turns its own progress back into
 * seconds and plays or rewinds the steps to their local times. The methods that add a step go
 * through `Insert`, which hands the step's state to the sequence; from then on the tween phase
 * leaves it alone. An ended sequence kills a step it is given, so that the step does not play by
 * itself.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <ranges>

#include "engine/tween/tween_state.h"

namespace Hometide {
namespace {

class SequenceState : public TweenState {
public:
  explicit SequenceState(TweenOwner owner) : TweenState(std::move(owner), 0, nullptr) { ease = Ease::Linear; }

  float lastStart = 0;  // s

  void Add(float start, std::shared_ptr<TweenState> tween) {
    tween->inSequence = true;
    if (tween->loops == kEndlessLoops) tween->loops = 1;
    lastStart = start;
    seconds = std::max(seconds, start + tween->TotalSeconds());
    // A step goes after those with the same start, so steps that begin together play in the order
    // they were added.
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, std::move(tween)});
  }

  bool OwnersLive() const override {
    return TweenState::OwnersLive() &&
           std::ranges::all_of(_steps, [](const Step& step) { return step.tween->OwnersLive(); });
  }

  bool BelongsTo(const TweenOwner& owner) const override {
    return TweenState::BelongsTo(owner) ||
           std::ranges::any_of(_steps, [&](const Step& step) { return step.tween->BelongsTo(owner); });
  }

  void Kill() override {
    TweenState::Kill();
    for (const Step& step : _steps) step.tween->Kill();
  }

private:
  struct Step {
    float start;  // s
    std::shared_ptr<TweenState> tween;
  };

  void Show(float progress) override {
    const float time = std::clamp(progress, 0.f, 1.f) * seconds;
    // Only a strictly earlier time rewinds, so a first show at 0 still plays the steps that start
    // at 0.
    if (time < _shownTime) return RewindSteps(time);
    _shownTime = time;
    // By index, as a step's callback may add steps.
    for (size_t i = 0; i < _steps.size() && _steps[i].start <= time; ++i) {
      _steps[i].tween->PlayTo(time - _steps[i].start);
    }
  }

  // To before the start, so that callbacks at the very start run again too.
  void PrepareLoop() override { RewindSteps(-1); }

  void RewindSteps(float time) {
    _shownTime = time;
    // Latest first, so that earlier steps have the last word. With linear moves from 0 to 1 at 0 s
    // and from 1 to 2 at 1 s, rewinding to 0.5 s puts back 1, and then the first move shows 0.5.
    for (const Step& step : std::views::reverse(_steps)) step.tween->RewindTo(time - step.start);
  }

  std::vector<Step> _steps;  // in order of start
  float _shownTime = 0;
};

SequenceState& AsSequence(TweenState& state) { return static_cast<SequenceState&>(state); }

}  // namespace

Sequence NewSequence(TweenOwner owner) {
  return Sequence(TweenState::Launch(std::make_shared<SequenceState>(std::move(owner))));
}

Sequence Sequence::Append(Tween step) const {
  const auto state = State();
  return Insert(state ? state->seconds : 0, std::move(step));
}

Sequence Sequence::Join(Tween step) const {
  const auto state = State();
  return Insert(state ? AsSequence(*state).lastStart : 0, std::move(step));
}

Sequence Sequence::Insert(float atSeconds, Tween step) const {
  const auto state = State();
  if (!state) step.Kill();
  if (const auto stepState = step.State(); state && stepState) AsSequence(*state).Add(atSeconds, stepState);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  const auto state = State();
  return state ? Append(StartTween(state->owners.front(), seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  const auto state = State();
  return InsertCallback(state ? state->seconds : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
  const auto state = State();
  // A call with no length, which runs as it completes; rewinding completes nothing, so it stays
  // silent on the way back.
  return state ? Insert(atSeconds, DelayedCall(state->owners.front(), 0, std::move(callback))) : *this;
}

}  // namespace Hometide
