/*
 * Wins by tapping one half of each pair, after one tap that is meant to miss.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/find_differences/game_manager.h"

namespace Hometide::RiddleGame {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  const std::vector<SelectableObjectPair> pairs = FindFirst<GameManager>()->selectableObjects;
  co_await Wait(1.55f);
  co_await hand.Tap(ScreenShare(0.5f, 0.48f));  // A miss, between the pictures.
  for (size_t i = 0; i < pairs.size(); ++i) {
    co_await Wait(1.0f);
    // The halves alternate: pair 0 is tapped by SelectPair2, pair 1 by SelectPair1.
    co_await hand.Tap(OnScreen((i % 2 ? pairs[i].SelectPair1 : pairs[i].SelectPair2)->object()));
  }
}

const Player kPlayer("RiddleGame", Win);

}  // namespace
}  // namespace Hometide::RiddleGame
