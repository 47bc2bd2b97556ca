#pragma once

#include "engine/tween/tween.h"

namespace Hometide {

/// A tween made of tweens, laid out in time. Add the steps in the frame that makes it, each with its own
/// settings already given; the sequence's own ease, loops and callbacks come last and apply to the whole.
///
///     NewSequence(this).Append(TweenScale(star, 1.5f, 0.2f)).Join(TweenMoveY(star, 2, 0.2f))
///         .AppendInterval(0.5f).Append(TweenScale(star, 0, 0.1f)).OnComplete([this] { Collect(); });
///
/// It dies with its own owner and with any of its steps' owners. A step cannot loop endlessly: it plays once.
/// A sequence loops by `Restart` or `Yoyo`, and its steps' callbacks run on the way forwards only.
class Sequence : public Tween {
public:
  Sequence() = default;

  /// After all that it holds so far.
  Sequence Append(Tween step) const;
  /// Together with the step added last.
  Sequence Join(Tween step) const;
  Sequence Insert(float atSeconds, Tween step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float atSeconds, Callback callback) const;

private:
  friend Sequence NewSequence(TweenOwner owner);

  explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
};

Sequence NewSequence(TweenOwner owner);

}  // namespace Hometide
