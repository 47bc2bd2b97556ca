/*
 * Keeps the bird up by tapping whenever it sinks too far below the next opening; to lose, it taps
 * once and then leaves the bird alone.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/flappy/column_pooling.h"

namespace Hometide::Gameboy {
namespace {

using namespace Playtest;

float NextOpening(float birdX) {
  const Handle<ColumnPooling> pool = FindAll<ColumnPooling>().at(0);
  for (const auto& column : pool->Placed()) {
    // A column up to 0.7 behind the bird still counts, so the bird holds its height until it is
    // clear.
    if (column->Position().x > birdX - 0.7f) return column->Position().y;
  }
  return 0.3f;
}

Routine FlapOnce(Hand& hand) {
  co_await WaitReal(1);
  co_await hand.Tap(ScreenShare(0.7f, 0.25f));
}

Routine Win(Hand& hand) {
  co_await FlapOnce(hand);
  const Handle<Object> bird = FindObject("Bird");
  while (true) {
    co_await WaitUntil([&] { return bird->Position().y < NextOpening(bird->Position().x) - 0.35f; });
    co_await hand.Tap(ScreenShare(0.7f, 0.25f));
  }
}

const Player kPlayer("GameboyFlappy", Win, FlapOnce);

}  // namespace
}  // namespace Hometide::Gameboy
