/*
 * Wins the sock game pair by pair, handing in the items of one type before going on to the next,
 * by drag or by tap as the level asks.
 */
#include "tools/playtest/player.h"

#include "minigames/household/socks_matching/game_manager.h"

namespace Hometide::SocksMatching {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  const Handle<GameManager> game = GameManager::instance;
  co_await Wait(0.6f);
  for (const ItemTypes type : LevelManager::instance->level.pairs) {
    for (const auto& item : FindAll<Item>()) {
      if (item->itemType != type) continue;
      // Waited for before each item, because the game may not accept input while the last one is
      // being handled.
      co_await WaitUntil([&] { return game->canPlay; });
      co_await Wait(0.2f);
      const Vec2 point = OnScreen(item->object());
      // Only the chosen gesture is created and awaited.
      co_await (game->HasDragMechanic ? hand.Drag(point, OnScreen(*game->basket->centerPoint))
                                      : hand.Tap(point));
      co_await Wait(0.3f);
    }
  }
}

const Player kPlayer("SocksMatching", Win);

}  // namespace
}  // namespace Hometide::SocksMatching
