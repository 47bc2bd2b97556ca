/*
 * Plays both hair combing scenes with one routine, which holds a single spot on the screen until
 * the game is over and then lets go.
 */
#include "tools/playtest/player.h"

#include "minigames/hair/combing/comb_driver.h"

namespace Hometide::HairCombingGame {
namespace {

Routine Win(Playtest::Hand& hand) {
  co_await Wait(1);
  co_await hand.Press(Playtest::ScreenShare(0.5f, 0.3f));
  co_await WaitUntil([] { return CombDriver::Instance->isGameOver; });
  co_await hand.Release();
}

const Playtest::Player kPlayer("HairCombing", Win);
const Playtest::Player kFallbackPlayer("HairCombingFallback", Win);

}  // namespace
}  // namespace Hometide::HairCombingGame
