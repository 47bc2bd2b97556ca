/*
 * Turns a tween's time into a loop and a phase, eases the phase into progress and shows it.
 * `PlayTo` goes forwards and runs the callbacks; `RewindTo` goes back and reopens a completed
 * tween, so that a sequence can play its steps again. The start value is read once, when the delay
 * is over, or earlier by `Reverse`.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

namespace Hometide {
namespace {

// Rounding in the sum of frame times must not cost a frame: a routine that waits as long as a tween lasts
// counts on finding it complete.
constexpr double kTimeTolerance = 2e-4;  // s

}  // namespace

TweenState::TweenState(TweenOwner owner, float seconds, std::function<TweenMotion(bool)> begin)
    : owners{owner}, seconds(std::max(seconds, 0.f)), _begin(std::move(begin)) {
  if (!owner) throw std::logic_error("A tween was started on something that is missing or destroyed");
}

bool TweenState::OwnersLive() const {
  return std::ranges::all_of(owners, [](const TweenOwner& owner) { return static_cast<bool>(owner); });
}

bool TweenState::BelongsTo(const TweenOwner& owner) const { return std::ranges::count(owners, owner) > 0; }

void TweenState::PlayTo(double time) {
  if (!IsActive()) return;
  _time = time;
  if (time + kTimeTolerance < delay) return;
  if (!std::exchange(_started, true)) {
    // Runs before `ReadStartValue`, so that the callback can still put the target in place.
    onStart();
    ReadStartValue();
  }

  // Any callback may end the tween, so each step asks again.
  const Place place = PlaceAt(time);
  // A long frame may skip loops; each still ends in order. With loops of 0.1 s, a jump from 0.05
  // to 0.25 s ends loops 0 and 1 and then shows loop 2 half way.
  while (_loop < place.loop && IsActive()) {
    ShowPlace(_loop++, 1);
    if (IsActive()) onStepComplete();
    if (IsActive() && !RunsBackwards(_loop)) PrepareLoop();
  }
  if (IsActive()) ShowPlace(place.loop, place.phase);
  if (IsActive()) onUpdate();
  if (!place.isEnd || !IsActive()) return;

  _completed = true;
  onStepComplete();
  onComplete();
  if (!inSequence) Kill();  // a sequence may play its steps again
}

void TweenState::RewindTo(double time) {
  // A step already taken back before its start must not write its start value again over what
  // other steps show.
  const bool isBackAtStart = _time < 0 && time < 0;
  if (_killed || !_started || isBackAtStart || time >= TotalSeconds()) return;
  _time = time;
  _completed = false;
  const Place place = time > delay ? PlaceAt(time) : Place{};
  _loop = place.loop;
  ShowPlace(place.loop, place.phase);
  if (time < 0) PrepareLoop();
}

void TweenState::Reverse() {
  _reversed = true;
  // Uses up `_begin`, so `relative` must be set by now.
  ReadStartValue();
  ShowPlace(0, 0);
}

void TweenState::Complete() {
  if (loops == kEndlessLoops) loops = _loop + 1;
  PlayTo(std::numeric_limits<double>::infinity());
}

void TweenState::Kill() {
  // Marked first, so that a callback that kills the tween again does nothing. With an owner gone
  // the callbacks stay silent, as they may use it.
  if (!std::exchange(_killed, true) && OwnersLive()) onKill();
}

void TweenState::Show(float progress) {
  if (_motion.show) KillIfThrows([this, progress] { _motion.show(progress); });
}

float TweenState::LoopSeconds() const {
  return speedBased && !inSequence && seconds > 0 ? _motion.distance / seconds : seconds;
}

TweenState::Place TweenState::PlaceAt(double time) const {
  const double loopSeconds = LoopSeconds();
  const double played = std::max(time - delay, 0.);
  const bool isOver = loops != kEndlessLoops && played + kTimeTolerance >= loopSeconds * loops;
  // A loop without length ends at once, even in an endless tween, and is not divided by below.
  if (isOver || loopSeconds <= 0) return {std::max(loops, 1) - 1, 1, true};
  const double loop = std::floor(played / loopSeconds);
  return {static_cast<int>(loop), static_cast<float>(played / loopSeconds - loop), false};
}

bool TweenState::RunsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

void TweenState::ReadStartValue() {
  if (_begin && IsActive()) KillIfThrows([this] { _motion = std::exchange(_begin, nullptr)(relative); });
}

void TweenState::ShowPlace(int loop, float phase) {
  // Flipped before easing, so the way back retraces the way out.
  if (RunsBackwards(loop)) phase = 1 - phase;
  float progress = easeCurve ? easeCurve->Evaluate(phase) : Eased(ease, phase);
  if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
  Show(_reversed ? 1 - progress : progress);
}

// A broken setter would otherwise log its error every frame.
void TweenState::KillIfThrows(const std::function<void()>& step) {
  bool succeeded = false;
  Guarded([&] {
    step();
    succeeded = true;
  });
  if (!succeeded) Kill();
}

}  // namespace Hometide
