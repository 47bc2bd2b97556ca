/*
 * Moves scripted fingers by changing a list that others read through Fingers. The routines wait
 * for frames and real time, so a press, a move and a release fall in different frames. A finger
 * must be down before it can move or be asked for its position; otherwise FingerDown throws.
 */
#include "tools/playtest/hand.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Hometide::Playtest {
namespace {

constexpr float kRestSeconds = 0.1f;

// The last pixel is the size minus one: on 540x960, x stops at 539.
Vec2 KeepOnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), Vec2(Screen::Size() - 1)); }

template <class Fingers>
auto& FingerDown(Fingers& fingers, int id) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  if (found == fingers.end()) throw std::logic_error("The player uses a finger that is not on the screen.");
  return *found;
}

}  // namespace

Routine Hand::Press(Vec2 point, int finger) {
  // A finger that is already down is lifted for a frame first, so that the game can see a new
  // touch.
  if (std::ranges::count(_fingers, finger, &Finger::id) > 0) co_await Release(finger);
  // A second finger may come down together with the first.
  if (_fingers.empty()) co_await WaitUntil([this] { return Time::RealNow() >= _nextPress; });
  _nextPress = Time::RealNow() + kPressInterval;
  _fingers.push_back({finger, KeepOnScreen(point)});
  co_await NextFrame();
}

Routine Hand::MoveTo(Vec2 point, float seconds, int finger) {
  // Captures the point by value, as the routine outlives this call.
  return Follow([point] { return point; }, seconds, finger);
}

Routine Hand::Follow(std::function<Vec2()> point, float seconds, int finger) {
  const Vec2 start = Position(finger);
  // Sums of frame times can end just short of 1; the margin avoids an extra frame for that.
  for (float progress = 0; progress < 0.9999f;) {
    progress += Time::RealDelta() / std::max(seconds, kShortestMove);
    // Looks the finger up and asks for the target anew each frame, since both may change while the
    // routine waits.
    FingerDown(_fingers, finger).position = KeepOnScreen(Lerp(start, point(), progress));
    co_await NextFrame();
  }
}

Routine Hand::Release(int finger) {
  std::erase_if(_fingers, [finger](const Finger& down) { return down.id == finger; });
  co_await NextFrame();
}

Routine Hand::Tap(Vec2 point) {
  co_await Press(point);
  co_await WaitReal(kTapSeconds);
  co_await Release();
}

Routine Hand::Drag(Vec2 from, Vec2 to, float seconds) {
  co_await Press(from);
  co_await WaitReal(kRestSeconds);
  co_await MoveTo(to, seconds);
  co_await WaitReal(kRestSeconds);
  co_await Release();
}

Routine Hand::Swipe(Vec2 from, Vec2 to, float seconds) {
  co_await Press(from);
  co_await MoveTo(to, seconds);
  co_await Release();
}

Vec2 Hand::Position(int finger) const { return FingerDown(_fingers, finger).position; }

Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

Vec2 OnScreen(const Object& object) {
  const auto* rect = object.Get<RectTransform>();
  return rect ? rect->ScreenCenter() : OnScreen(object.Position());
}

Vec2 ScreenShare(float x, float y) { return Vec2(Screen::Size()) * Vec2(x, y); }

}  // namespace Hometide::Playtest
