/*
 * Counts touches that begin in the corner and reports the third as it lifts; a touch elsewhere or
 * a late one starts the count again.
 */
#include "engine/debug/corner_taps.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Hometide {
namespace {

constexpr int kTaps = 3;
constexpr float kSecondsForAll = 1.0f;
constexpr float kCornerSize = 0.08f;  // share of the screen's width

}  // namespace

bool CornerTaps::Completed() {
  // With a width of 1000 and a safe area from (0, 40), the corner reaches (80, 120).
  const Vec2 corner = Screen::SafeArea().min + kCornerSize * static_cast<float>(Screen::Width());
  for (const Touch& touch : Input::Touches()) {
    const bool elsewhere = touch.position.x > corner.x || touch.position.y > corner.y;
    if (elsewhere || Time::RealNow() > _deadline) _taps = 0;
    if (elsewhere) continue;

    if (touch.phase == TouchPhase::Began && ++_taps == 1) _deadline = Time::RealNow() + kSecondsForAll;
    if (touch.phase == TouchPhase::Ended && _taps >= kTaps) {
      _taps = 0;
      return true;
    }
  }
  return false;
}

}  // namespace Hometide
