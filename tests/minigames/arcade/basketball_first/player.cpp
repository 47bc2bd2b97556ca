/*
 * Wins "BasketballFirst" by swiping straight at the target each time the ball is back in hand; the
 * loop has no end of its own, and no losing script is registered.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/basketball_first/basketball_manager.h"

namespace Hometide::Basketball {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  const Handle<BallLauncher> father = BasketballManager::Instance->launcher;
  co_await Wait(1.5f);
  while (true) {
    co_await WaitUntil([&] { return father->ball->IsInHand(); });
    co_await Wait(0.5f);
    co_await hand.Swipe(ScreenShare(0.5f, 0.25f), OnScreen(*father->target), 0.3f);
  }
}

const Player kPlayer("BasketballFirst", Win);

}  // namespace
}  // namespace Hometide::Basketball
