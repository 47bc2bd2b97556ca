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

/// How many standing rolls a ball let go at `x` meets head on: those within a ball and a roll of its line.
int RollsMet(float x) {
  constexpr float kBall = 0.42f, kRoll = 0.225f;
  return static_cast<int>(std::ranges::count_if(GameManager::Instance->pins, [&](const Handle<Pins>& pin) {
    return pin->isStanding && std::abs(pin->object().Position().x - x) < kBall + kRoll - 0.05f;
  }));
}

/// Aims where the ball meets the most standing rolls, the leftmost such place, and rolls again until all
/// are down.
Routine Win(Hand& hand) {
  while (true) {
    float best = MoveLeftAndRight::kStart.x;
    int most = 0;
    for (float x = MoveLeftAndRight::kStart.x; x <= MoveLeftAndRight::kSwingTo; x += 0.04f) {
      if (const int met = RollsMet(x); met > most) std::tie(best, most) = std::pair(x, met);
    }
    if (most == 0) co_return;
    co_await RollAt(hand, best);
  }
}

Routine Lose(Hand& hand) {
  while (true) co_await RollAt(hand, -1);
}

const Player kPlayer("ToiletPaperBowling", Win, Lose);

}  // namespace
}  // namespace Hometide::ToiletPaperBowling
