/*
 * Wins the homework levels sheet by sheet: it joins the tiles of a matching sheet or taps the
 * correct card of the other kind, then waits for the next. Two games share the routine.
 */
#include "tools/playtest/player.h"

#include "minigames/household/homework/level_manager.h"
#include "minigames/household/homework/match_two_controller.h"

namespace Hometide::Homework {
namespace {

using namespace Playtest;

Routine JoinPairs(Hand& hand) {
  for (const auto& question : FindAllWithTag("Question")) {
    // The tile's key names its partner: key 2 leads to "Answer_2".
    const Object* answer = FindObject(fmt::format("Answer_{}", question->Require<PairEnd>().key));
    co_await hand.Drag(OnScreen(*question), OnScreen(*answer), 0.7f);
    co_await Wait(0.2f);
  }
}

Routine Win(Hand& hand) {
  const auto hasWorksheet = [] { return static_cast<bool>(LevelManager::instance->CurrentStage()); };
  while (true) {
    co_await WaitUntil(hasWorksheet);
    co_await Wait(2.0f);
    if (MatchTwoController::instance) {
      co_await JoinPairs(hand);
    } else {
      co_await hand.Tap(OnScreen(*FindWithTag("Answer")));
    }
    // Without this wait the loop would find the sheet just solved and play it again.
    co_await WaitUntil([&] { return !hasWorksheet(); });
  }
}

const Player kPlayer("Homework", Win);
const Player kMathPlayer("HomeworkMath", Win);

}  // namespace
}  // namespace Hometide::Homework
