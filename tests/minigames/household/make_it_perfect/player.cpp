/*
 * Wins by tapping the crooked objects one after another, with a pause before each.
 */
#include "tools/playtest/player.h"

#include "engine/physics/collider.h"
#include "minigames/household/make_it_perfect/object_dedicater.h"

namespace Hometide::MakeItPerfect {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  for (const auto& crooked : FindAll<ObjectDedicater>()) {
    co_await Wait(0.9f);
    // The collider's centre is local to the object, so it is transformed first; the object's own
    // origin may lie elsewhere.
    co_await hand.Tap(
        OnScreen(crooked->object().TransformPoint(crooked->object().Require<Collider>().centre)));
  }
}

const Player kPlayer("MakeItPerfect", Win);

}  // namespace
}  // namespace Hometide::MakeItPerfect
