/*
 * Taps once for each obstacle as it comes within 1.9 ahead of the runner; to lose, it taps once
 * and stops.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/runner/obstacle_pooling.h"

namespace Hometide::Gameboy {
namespace {

using namespace Playtest;

Routine HopOnce(Hand& hand) {
  co_await WaitReal(1);
  co_await hand.Tap(ScreenShare(0.7f, 0.25f));
}

Routine Win(Hand& hand) {
  co_await HopOnce(hand);
  const Handle<Object> runner = FindObject("Runner");
  const Handle<ObstaclePooling> pool = FindAll<ObstaclePooling>().at(0);
  for (size_t next = 0;; ++next) {
    co_await WaitUntil([&] {
      // The size is checked first, because the next obstacle may not have been placed yet.
      return next < pool->Placed().size() && pool->Placed()[next]->Position().x < runner->Position().x + 1.9f;
    });
    co_await hand.Tap(ScreenShare(0.7f, 0.25f));
  }
}

const Player kPlayer("GameboyTrex", Win, HopOnce);

}  // namespace
}  // namespace Hometide::Gameboy
