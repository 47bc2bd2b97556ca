/*
 * Plays "Basketball" by script, winning and losing with the same endless throwing loop, which
 * differs only in how far before the hoop it aims: 0.1 units or 2.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/basketball/basket_controller.h"

namespace Hometide::Basketballv2 {
namespace {

using namespace Playtest;

constexpr float kArcHeight = 5.1f;  // clears every balloon

/// Drags until the crosshair is `shortBy` before the hoop, and lets go.
Routine ThrowAll(Hand& hand, float shortBy) {
  const Handle<BasketController> game = FindFirst<BasketController>();
  while (true) {
    co_await Wait(1.0f);
    co_await WaitUntil([&] { return game->HasBallInHand(); });
    co_await hand.Press(ScreenShare(0.15f, 0.25f));
    co_await hand.MoveTo(ScreenShare(0.3f, 0.35f), 0.3f);
    for (int glance = 0; glance < 5; ++glance) {
      const Vec2 off{game->targetPosition->Position().x - shortBy - game->crosshair->Position().x,
                     kArcHeight - game->Height()};
      // Moves the hand by 11% of the screen's width for each unit still missing: 2 units give 22%.
      // Repeated glances correct what this estimate leaves over.
      co_await hand.MoveTo(hand.Position() + off * ScreenShare(0.11f, 0).x, 0.2f);
    }
    co_await hand.Release();
    co_await Wait(1.0f);
  }
}

Routine Win(Hand& hand) { return ThrowAll(hand, 0.1f); }

Routine Lose(Hand& hand) { return ThrowAll(hand, 2); }

const Player kPlayer("Basketball", Win, Lose);

}  // namespace
}  // namespace Hometide::Basketballv2
