/*
 * Taps each piece in turn until it is placed; both track games share this.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/track_puzzle/item.h"

namespace Hometide::TrackPuzzle {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  for (const auto& piece : FindAll<Item>()) {
    while (!piece->isPlaced) {
      co_await hand.Tap(OnScreen(piece->object()));
      // Lets the turn finish, since a tap during it would be dropped.
      co_await Wait(0.35f);
    }
  }
}

const Player kTrainPlayer("Train", Win);
const Player kSlotCarPlayer("SlotCar", Win);

}  // namespace
}  // namespace Hometide::TrackPuzzle
