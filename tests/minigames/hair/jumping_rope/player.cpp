/*
 * Plays the level by watching the height of the rope's middle against the hands, so the taps
 * follow the rope at any speed.
 */
#include "tools/playtest/player.h"

#include "engine/scene/find.h"
#include "minigames/hair/jumping_rope/game_manager.h"

namespace Hometide::JumpingRope {
namespace {

using namespace Playtest;

/// Jumps as the rope comes down past the hands that turn it, until `jumps` have counted.
Routine Jump(Hand& hand, int jumps) {
  const Handle<GameManager> game = FindFirst<GameManager>();
  const float handHeight = game->ropeEndPoints[0]->Position().y;
  const auto ropeHeight = [game] { return game->ropePath->Path().PointAt(0.5f).y; };
  co_await Wait(1.5f);
  co_await hand.Tap(ScreenShare(0.5f, 0.3f));
  while (game->Score() < jumps) {
    // Waiting for the high point first keeps a rope that is still low from passing the next check
    // at once. With hands at 1.0, it must rise above 1.7, then fall below 1.3.
    co_await WaitUntil([&] { return ropeHeight() > handHeight * 1.7f; });
    co_await WaitUntil([&] { return ropeHeight() < handHeight * 1.3f; });
    co_await hand.Tap(ScreenShare(0.5f, 0.3f));
    co_await Wait(0.4f);
  }
}

Routine Win(Hand& hand) { co_await Jump(hand, static_cast<int>(FindFirst<GameManager>()->scoreUI.size())); }

// Stops tapping once two jumps have counted.
Routine Lose(Hand& hand) { co_await Jump(hand, 2); }

const Player kPlayer("JumpingRope", Win, Lose);

}  // namespace
}  // namespace Hometide::JumpingRope
