#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Hometide {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // dips ten percent below the start
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

float InBounce(float t) {
  // Time runs backwards over a fall and three ever lower parabolic hops, in units of the fall's time.
  const float time = (1 - t) * 2.75f;
  const auto hop = [time](float peakTime, float height) {
    return height - (time - peakTime) * (time - peakTime);
  };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.25f);
  if (time < 2.5f) return hop(2.25f, 0.0625f);
  return hop(2.625f, 0.015625f);
}

/// The In form of each family, in the order of `Ease`. The other two forms are reflections of it.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kHalfTurn / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies.at(index / 3);
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace Hometide
