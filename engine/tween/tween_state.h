#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/slot.h"
#include "engine/tween/tween.h"

namespace Hometide {

/// What a `Tween` names: the timing, loops and callbacks round a motion. Internal to this folder.
class TweenState {
public:
  TweenState(TweenOwner owner, float seconds, std::function<TweenMotion(bool relative)> begin);
  virtual ~TweenState() = default;

  /// Hands a new tween to the frame.
  static Tween Launch(std::shared_ptr<TweenState> state);

  std::vector<TweenOwner> owners;
  float seconds;  // of one loop
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> easeCurve;
  bool relative = false;
  bool speedBased = false;
  bool realTime = false;
  bool paused = false;
  bool inSequence = false;
  Slot<> onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool IsActive() const { return !_killed && !_completed && OwnersLive(); }

  virtual bool OwnersLive() const;
  virtual bool BelongsTo(const TweenOwner& owner) const;

  /// With the delay and all loops.
  float TotalSeconds() const { return delay + LoopSeconds() * static_cast<float>(loops); }

  void Advance(float elapsed) { PlayTo(_time + elapsed); }

  /// Goes forwards to a time since its launch, with the callbacks on the way.
  void PlayTo(double time);
  /// Goes backwards without callbacks. They run again if it then plays forwards.
  void RewindTo(double time);
  void Reverse();
  void Complete();
  virtual void Kill();

protected:
  virtual void Show(float progress);

  /// Another forward loop is about to play.
  virtual void PrepareLoop() {}

private:
  /// A place in time: which loop, and how far through it.
  struct Place {
    int loop = 0;
    float phase = 0;
    bool isEnd = false;
  };

  float LoopSeconds() const;
  Place PlaceAt(double time) const;
  bool RunsBackwards(int loop) const;
  void ReadStartValue();
  void ShowPlace(int loop, float phase);
  void KillIfThrows(const std::function<void()>& step);

  std::function<TweenMotion(bool relative)> _begin;  // empty once it has run
  TweenMotion _motion;
  double _time = 0;
  int _loop = 0;
  bool _reversed = false;
  bool _started = false;
  bool _completed = false;
  bool _killed = false;
};

}  // namespace Hometide
