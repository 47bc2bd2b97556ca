/*
 * Wins the sorting game by dragging each piece to the first drop point of the box of its own kind,
 * pausing after each.
 */
#include "tools/playtest/player.h"

#include "minigames/household/garbage_drag/recycle_box.h"

namespace Hometide::GarbageSeparate {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  co_await Wait(0.8f);
  const auto boxes = FindAll<RecycleBox>();
  for (const auto& garbage : FindAll<Garbage>()) {
    // The search result is dereferenced at once, so each piece's kind needs a box in the level.
    const auto box =
        *std::ranges::find(boxes, garbage->garbageType, [](const auto& bin) { return bin->recycleBoxType; });
    co_await hand.Drag(OnScreen(garbage->object()), OnScreen(box->fallDownPoints.front()), 0.6f);
    co_await Wait(0.4f);
  }
}

const Player kPlayer("GarbageDrag", Win);

}  // namespace
}  // namespace Hometide::GarbageSeparate
