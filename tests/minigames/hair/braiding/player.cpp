#include "tools/playtest/player.h"

#include "engine/scene/find.h"
#include "minigames/hair/braiding/game_manager.h"

namespace Hometide::Braiding {
namespace {

using namespace Playtest;

/// Takes the left strand over to the right, again and again, and then taps the bowties on.
Routine Win(Hand& hand) {
  const Handle<GameManager> game = FindFirst<GameManager>();
  co_await Wait(1);
  while (game->GameState() == GameManager::State::Playing) {
    std::vector<Handle<HairHandle>> ends = game->Handles();
    HairHandle::SortByX(ends);
    const Vec2 from = OnScreen(ends.front()->object());
    co_await hand.Drag(from, {ScreenShare(0.72f, 0).x, from.y}, 0.7f);
    co_await Wait(0.6f);
  }
  while (game->GameState() != GameManager::State::LevelCompleted) {
    co_await Wait(0.6f);
    co_await hand.Tap(ScreenShare(0.5f, 0.3f));
  }
}

const Player kPlayer("HairKnitting", Win);

}  // namespace
}  // namespace Hometide::Braiding
