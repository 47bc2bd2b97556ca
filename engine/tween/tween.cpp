/*
 * Keeps the list of tweens, advances them in the tween phase, and gives `Tween` its methods. The
 * list owns the states while a `Tween` refers to one weakly, so dropping the handle does not stop
 * the tween. A method looks the state up first and does nothing once the tween has ended. Tweens
 * taken into a sequence leave the list and are driven by the sequence, which also answers for them
 * when tweens are killed, completed or looked for by owner.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace Hometide {
namespace {

struct TweenSystem {
  /// In order of creation, so that of two tweens on one value the later shows.
  std::vector<std::shared_ptr<TweenState>> tweens;

  TweenSystem() {
    AtPhase(Phase::Tweens, [this] { Step(); });
  }

  /// Visits the tweens that play by themselves, but not those that the visits start.
  template <class Visit>
  void ForEach(Visit visit) {
    // Goes by index, since a callback may start a tween and make the vector move its storage. The
    // count is taken first, which leaves new tweens for the next pass.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& tween = *tweens[i];
      if (!tween.inSequence && tween.IsActive()) visit(tween);
    }
  }

  void Step() {
    ForEach([](TweenState& tween) {
      if (!tween.paused) tween.Advance(tween.realTime ? Time::RealDelta() : Time::Delta());
    });
    // Ended tweens are removed here and not as they end, so that the indices of a running visit
    // stay right.
    std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
  }
};

}  // namespace

Tween TweenState::Launch(std::shared_ptr<TweenState> state) {
  return Tween(PerRun<TweenSystem>().tweens.emplace_back(std::move(state)));
}

std::shared_ptr<TweenState> Tween::State() const {
  auto state = _state.lock();
  return state && state->IsActive() ? state : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  // The local pointer keeps the state alive until the change is done, whatever its callbacks drop.
  if (const auto state = State()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) {
    tween.ease = ease;
    // A curve takes precedence over `ease`, so one left here would hide the new ease.
    tween.easeCurve.reset();
  });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenState& tween) { tween.easeCurve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& tween) {
    // So -5 loops without end, and 0 counts as 1.
    tween.loops = loops < 0 ? kEndlessLoops : std::max(loops, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetRelative() const {
  return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetSpeedBased() const {
  return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetRealTime() const {
  return With([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::From() const {
  return With([](TweenState& tween) { tween.Reverse(); });
}

Tween Tween::TieTo(TweenOwner owner) const {
  return With([&](TweenState& tween) { tween.owners.push_back(std::move(owner)); });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](TweenState& tween) { tween.onStart += std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](TweenState& tween) { tween.onUpdate += std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
  return With([&](TweenState& tween) { tween.onStepComplete += std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& tween) { tween.onComplete += std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
  return With([&](TweenState& tween) { tween.onKill += std::move(callback); });
}

bool Tween::IsActive() const { return State() != nullptr; }

bool Tween::IsPlaying() const {
  const auto state = State();
  return state && !state->paused;
}

void Tween::Pause() const {
  With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
  With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
  With([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
  With([](TweenState& tween) { tween.Complete(); });
}

Waiting Tween::operator co_await() const {
  // Waits on a copy of the handle, which does not keep the tween alive. For one already ended
  // there is nothing to wait for.
  return WaitWhile([tween = *this] { return tween.IsActive(); });
}

void KillTweens(TweenOwner owner) {
  PerRun<TweenSystem>().ForEach([&](TweenState& tween) {
    // A sequence belongs to its steps' owners too, so one matching step ends all of it.
    if (tween.BelongsTo(owner)) tween.Kill();
  });
}

void CompleteTweens(TweenOwner owner) {
  PerRun<TweenSystem>().ForEach([&](TweenState& tween) {
    if (tween.BelongsTo(owner)) tween.Complete();
  });
}

bool IsTweening(TweenOwner owner) {
  bool found = false;
  PerRun<TweenSystem>().ForEach([&](const TweenState& tween) { found |= tween.BelongsTo(owner); });
  return found;
}

void KillAllTweens() {
  PerRun<TweenSystem>().ForEach([](TweenState& tween) { tween.Kill(); });
}

void CompleteAllTweens() {
  PerRun<TweenSystem>().ForEach([](TweenState& tween) { tween.Complete(); });
}

Tween StartTween(TweenOwner owner, float seconds, std::function<TweenMotion(bool)> begin) {
  return TweenState::Launch(std::make_shared<TweenState>(std::move(owner), seconds, std::move(begin)));
}

Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback action) {
  // The action hangs on completion: killing the tween cancels it, and completing it early runs it
  // at once.
  return StartTween(std::move(owner), seconds, nullptr).OnComplete(std::move(action));
}

}  // namespace Hometide
