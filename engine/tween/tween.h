#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace Hometide {

class TweenState;

/// An object or a component that a tween dies with: pass `this`, a reference, a pointer or a handle.
using TweenOwner = Handle<const Tracked>;

enum class LoopType {
  Restart,
  Yoyo,         ///< Every second loop runs backwards: there and back is two loops.
  Incremental,  ///< Each loop goes on from where the last one ended.
};

inline constexpr int kEndlessLoops = -1;

/// Names a tween and knows when it has ended, after which every call does nothing. Keep it or drop it: the
/// tween plays either way. `engine/tween/tweens.h` has the functions that make one.
///
///     TweenMove(dish, slot, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Seat(); });
///     co_await TweenScale(dish, 0, 0.1f);
///
/// A tween starts at the next tween phase, or after its delay, and reads its start value then. It plays on
/// while its owner is inactive, and dies with it, silently. Callbacks may start and kill any tween.
class Tween {
public:
  using Callback = std::function<void()>;

  Tween() = default;

  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  /// The default is `OutQuad`; for sequences, punches and shakes it is `Linear`.
  Tween SetEase(Ease ease) const;
  /// Progress over the time from 0 to 1.
  Tween SetEase(Curve curve) const;
  /// Once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// The end value is an offset from the start value.
  Tween SetRelative() const;
  /// Takes the duration as a speed, in units or degrees per second. Not inside a sequence.
  Tween SetSpeedBased() const;
  /// Plays on whatever the time scale.
  Tween SetRealTime() const;
  /// Jumps to the end value now, and plays from there to the present value. Call it after `SetRelative`.
  Tween From() const;
  /// Adds an owner, such as a component that the callbacks use: the tween dies with it too, and `KillTweens`
  /// on it finds the tween.
  Tween TieTo(TweenOwner owner) const;

  // Callbacks of one kind add up, and run in the order given.
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  /// At the end of each loop.
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  /// When it is killed, and after it completes.
  Tween OnKill(Callback callback) const;

  /// It has neither completed nor been killed.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;

  void Pause() const;
  void Play() const;
  /// Ends it where it is.
  void Kill() const;
  /// Ends it now at its end value, with its callbacks. An endless tween finishes its current loop.
  void Complete() const;

  /// Goes on once the tween has ended, however it ended.
  Waiting operator co_await() const;

protected:
  /// Null once it has ended.
  std::shared_ptr<TweenState> State() const;

private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> _state;
};

// These act on the tweens of exactly that owner: an object's are not its components' or its children's. A
// sequence counts as a tween of each of its steps' owners. Tweens that the callbacks start are left to play.
void KillTweens(TweenOwner owner);
void CompleteTweens(TweenOwner owner);
bool IsTweening(TweenOwner owner);
void KillAllTweens();
void CompleteAllTweens();

/// What a tween does once it has read its start value.
struct TweenMotion {
  /// Progress is 0 at the start and 1 at the end, and lies beyond them with some eases and loops.
  std::function<void(float progress)> show;
  /// From start to end, for speed-based tweens.
  float distance = 0;
};

/// Makes a new kind of tween. `begin` runs when the tween starts. Throws if the owner is gone.
Tween StartTween(TweenOwner owner, float seconds, std::function<TweenMotion(bool relative)> begin);

/// A tween that only waits, and then calls `action`.
Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback action);

}  // namespace Hometide
