/*
 * Wins the battery game by tapping every part in the order found, then going back over them to tap
 * shut those left open.
 */
#include "tools/playtest/player.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "minigames/household/battery/object_handler.h"

namespace Hometide::Battery {
namespace {

using namespace Playtest;

Routine TapPart(Hand& hand, Handle<ObjectHandler> part) {
  co_await Wait(0.8f);
  co_await hand.Tap(OnScreen(part->object().TransformPoint(part->object().Require<Collider>().centre)));
}

Routine Win(Hand& hand) {
  const auto parts = FindAll<ObjectHandler>();
  for (const auto& part : parts) co_await TapPart(hand, part);
  for (const auto& part : parts | std::views::reverse) {
    // IsOpen is read when the part's turn comes, so one that is closed by then gets no further
    // tap.
    if (part->IsOpen()) co_await TapPart(hand, part);
  }
}

const Player kPlayer("Battery", Win);

}  // namespace
}  // namespace Hometide::Battery
