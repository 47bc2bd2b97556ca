/*
 * Watches the road each frame and, when a van is within 3 ahead, taps the arrow toward a free lane
 * beside the car. To lose, it makes the same start and then steers no more.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/racer/road.h"

namespace Hometide::Gameboy {
namespace {

using namespace Playtest;

/// Whether a van is in that lane, between just behind the car and `reach` ahead of it.
bool IsBlocked(Vec3 car, float reach) {
  const Handle<CarObstaclePooling> pool = FindAll<CarObstaclePooling>().at(0);
  return std::ranges::any_of(pool->Placed(), [&](const auto& van) {
    const Vec3 offset = van->Position() - car;
    return std::abs(offset.x) < 0.4f && offset.y > -1 && offset.y < reach;
  });
}

Routine Start(Hand& hand) {
  co_await WaitReal(1);
  co_await hand.Tap(ScreenShare(0.5f, 0.5f));
}

Routine Win(Hand& hand) {
  co_await Start(hand);
  const Handle<Object> car = FindObject("Car");
  while (true) {
    co_await NextFrame();
    if (!IsBlocked(car->Position(), 3)) continue;
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 beside = car->Position() + kRight * side * 0.885f;
      // From x 0.885 a step right would reach 1.77, past 1.5, so that side is skipped. If neither
      // side will do, the next frame tries again.
      if (std::abs(beside.x) > 1.5f || IsBlocked(beside, 3.2f)) continue;
      co_await hand.Tap(OnScreen(*FindObject(side < 0 ? "LeftArrow" : "RightArrow")));
      break;
    }
  }
}

const Player kPlayer("GameboyRacing", Win, Start);

}  // namespace
}  // namespace Hometide::Gameboy
