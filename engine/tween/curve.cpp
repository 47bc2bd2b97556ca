/*
 * Evaluates a value over time from sorted keys. The constructor sorts the keys and then works out
 * a slope for each inner one; `Evaluate` finds the two keys around a time and blends between them.
 * The end slopes stay zero unless `JoinEnds` sets them.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace Hometide {
namespace {

/// The harmonic mean of the secants on either side, or flat at a peak: the cubic then cannot overshoot.
float SlopeBetween(float before, float after) {
  // Secants of 1 and 3 give 6 / 4 = 1.5. The test also catches a flat side, so the divisor is
  // never zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys), Interpolation::Smooth) {}

Curve::Curve(const std::vector<Key>& keys, Interpolation interpolation)
    : _slopes(keys.size()), _interpolation(interpolation) {
  // Keys at one time keep their order, which makes a jump.
  for (const Key& key : keys) _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key);
  // Written as `i + 1 < size` because `size - 1` would wrap around for an empty curve.
  for (size_t i = 1; i + 1 < _keys.size(); ++i) _slopes[i] = SlopeBetween(Secant(i - 1), Secant(i));
}

Curve Curve::Linear(const std::vector<Key>& keys) { return Curve(keys, Interpolation::Linear); }

Curve Curve::Constant(float value) { return Linear({Key{0, value}}); }

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // This is the first key strictly later than `time`. At a jump the last of the keys at that time
  // therefore counts, and the span below is above zero.
  const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
  if (next == 0) return _keys.front().value;
  if (next == _keys.size()) return _keys.back().value;

  const Key& from = _keys[next - 1];
  const Key& to = _keys[next];
  if (_interpolation == Interpolation::Step) return from.value;

  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (_interpolation == Interpolation::Linear) return std::lerp(from.value, to.value, t);

  // The bend adds the slopes at both keys and is zero at t = 0 and t = 1, so the curve still meets
  // each key exactly.
  const float bend = span * t * (1 - t) * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
  return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

void Curve::JoinEnds() {
  // The seam is treated as an inner key, between the last stretch and the first. With fewer than
  // three keys, equal ends mean a flat curve.
  if (_keys.size() < 3 || _keys.front().value != _keys.back().value) return;
  _slopes.front() = _slopes.back() = SlopeBetween(Secant(_keys.size() - 2), Secant(0));
}

float Curve::Secant(size_t from) const {
  const float span = _keys[from + 1].time - _keys[from].time;
  // A jump counts as flat, which avoids dividing by zero and brings the curve to rest on both
  // sides of it.
  return span > 0 ? (_keys[from + 1].value - _keys[from].value) / span : 0;
}

}  // namespace Hometide
