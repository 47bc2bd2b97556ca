/*
 * Plays both hair cutting scenes with one routine, which starts once the game has begun and keeps
 * the finger down until it is over.
 */
#include "tools/playtest/player.h"

#include "minigames/hair/cutting/scissors_driver.h"

namespace Hometide::HairCuttingGame {
namespace {

/// Drags the way the scissors point, and holds on.
Routine Win(Playtest::Hand& hand) {
  const Handle<ScissorsDriver> game = ScissorsDriver::Instance;
  co_await WaitUntil([=] { return game->gameStarted; });
  co_await Wait(0.6f);
  co_await hand.Press(Playtest::ScreenShare(0.5f, 0.3f));
  // A Direction of 1 takes the finger to 0.2 of the width, -1 to 0.8.
  co_await hand.MoveTo(Playtest::ScreenShare(0.5f - 0.3f * game->scissorsBezierWalker->Direction(), 0.3f));
  co_await WaitUntil([=] { return game->isGameOver; });
  co_await hand.Release();
}

const Playtest::Player kPlayer("HairCutting", Win);
const Playtest::Player kFallbackPlayer("HairCuttingFallback", Win);

}  // namespace
}  // namespace Hometide::HairCuttingGame
