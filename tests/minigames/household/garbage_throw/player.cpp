/*
 * Waits for a piece to be on show, swipes it towards a chosen bin and starts over. It is
 * registered with two routines, one that aims at the right bin and one that aims at a wrong one.
 */
#include "tools/playtest/player.h"

#include "minigames/household/garbage_throw/garbage_controller.h"

namespace Hometide::GarbageSeparatev2 {
namespace {

using namespace Playtest;

/// Swipes each piece at its own bin, or at the first other one.
Routine Throw(Hand& hand, bool correctly) {
  const Handle<GarbageController> controller = FindFirst<GarbageController>();
  // The loop has no end of its own; it lasts as long as the routine is being run.
  while (true) {
    co_await WaitUntil([&] { return static_cast<bool>(controller->GarbageOnShow()); });
    co_await Wait(0.8f);
    const Object& piece = controller->GarbageOnShow()->object();
    // Each bin is projected to whether its kind equals the piece's, and that is compared with the
    // flag: true finds the matching bin, false the first that does not match.
    const auto box = *std::ranges::find(controller->RecycleBoxs, correctly, [&](const auto& candidate) {
      return candidate->OwnGarbageType == piece.Require<Garbage>().garbageType;
    });
    co_await hand.Swipe(OnScreen(piece), Lerp(OnScreen(piece), box->TargetScreenPoint(), 0.7f));
    co_await Wait(0.2f);
  }
}

const Player kPlayer(
    "GarbageSeparate", [](Hand& hand) { return Throw(hand, true); },
    [](Hand& hand) { return Throw(hand, false); });

}  // namespace
}  // namespace Hometide::GarbageSeparatev2
