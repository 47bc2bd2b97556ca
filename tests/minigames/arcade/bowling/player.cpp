#include "tools/playtest/player.h"

#include "minigames/arcade/bowling/game_manager.h"

namespace Hometide::ToiletPaperBowling {
namespace {

using namespace Playtest;

Routine RollAt(Hand& hand, float x) {
  const GameManager& game = *GameManager::Instance;
  x = Clamp(x, MoveLeftAndRight::kStart.x, MoveLeftAndRight::kSwingTo);
  co_await WaitUntil([&] { return std::abs(game.ball->object().Position().x - x) < 0.08f; });
  co_await hand.Tap(ScreenShare(0.5f, 0.2f));
  co_await WaitWhile([&] { return game.IsMoving(); });
  co_await Wait(0.4f);
}

/// Works from the left, taking as many neighbours as the ball's width allows.
Routine Win(Hand& hand) {
  while (true) {
    Bounds standing;
    for (const auto& pin : GameManager::Instance->pins) {
      if (pin->isStanding) standing.Include(pin->object().Position());
    }
    if (standing.IsEmpty()) co_return;
    co_await RollAt(hand, std::min(standing.min.x + 0.3f, standing.Center().x));
  }
}

Routine Lose(Hand& hand) {
  while (true) co_await RollAt(hand, -1);
}

const Player kPlayer("ToiletPaperBowling", Win, Lose);

}  // namespace
}  // namespace Hometide::ToiletPaperBowling
