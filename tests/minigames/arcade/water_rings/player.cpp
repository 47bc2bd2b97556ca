#include "tools/playtest/player.h"

namespace Hometide::WaterRing {
namespace {

using namespace Playtest;

/// Pumps twice to get the rings above the hooks, and lets them sink.
Routine Win(Hand& hand) {
  while (true) {
    for (int press = 0; press < 2; ++press) co_await hand.Tap(OnScreen(*FindObject("Cap")));
    co_await Wait(3);
  }
}

const Player kPlayer("WaterRings", Win);

}  // namespace
}  // namespace Hometide::WaterRing
