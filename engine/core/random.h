#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace Hometide {

/// A seeded sequence of random numbers, the same on every machine. Decoration (particles, blinking) uses
/// a stream of its own, so that it never changes how a game plays.
class RandomStream {
public:
  explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

  uint32_t Next();
  /// In 0..1, both included.
  float Value();
  /// `high` is excluded, unless it equals `low`.
  int Range(int low, int high);
  /// `high` is included.
  float Range(float low, float high);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
  }

private:
  uint64_t _state;
};

/// The run's shared stream, seeded from outside the engine.
namespace Random {

RandomStream& Stream();

inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

inline float Value() { return Stream().Value(); }

inline int Range(int low, int high) { return Stream().Range(low, high); }

inline float Range(float low, float high) { return Stream().Range(low, high); }

inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

inline Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

inline Quat Rotation() { return Stream().Rotation(); }

}  // namespace Random
}  // namespace Hometide
