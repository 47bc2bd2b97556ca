#include "tools/playtest/player.h"

#include "minigames/household/packing/item.h"

namespace Hometide::Packing {
namespace {

using namespace Playtest;

/// The last that is free, so that items of one type do not go to the places that they were laid out for.
Handle<Placeholder> FreePlaceFor(const Item& item) {
  Handle<Placeholder> free;
  for (const auto& place : FindAll<Placeholder>()) {
    if (place->isEmpty && place->itemType == item.itemType) free = place;
  }
  return free;
}

Routine Win(Hand& hand) {
  co_await Wait(1.9f);
  for (const auto& item : FindAll<Item>()) {
    co_await hand.Drag(OnScreen(item->object()), OnScreen(FreePlaceFor(*item)->object()), 0.7f);
    co_await Wait(0.4f);
  }
}

const Player kSuitcasePlayer("SuitcaseSorting", Win);
const Player kLunchboxPlayer("Lunchbox", Win);

}  // namespace
}  // namespace Hometide::Packing
