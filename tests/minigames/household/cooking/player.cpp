/*
 * Plays the cooking game as a customer's order asks: finds a table with a wish showing, fetches
 * the ingredients of its recipe one after another and then taps the table. Each trip waits until
 * the cook is no longer busy before the next tap.
 */
#include "tools/playtest/player.h"

#include "engine/physics/collider.h"
#include "minigames/household/cooking/menu.h"
#include "minigames/household/cooking/player_controller.h"

namespace Hometide::Cooking {
namespace {

using namespace Playtest;

template <class Station, class Condition>
Handle<Station> FindStation(Condition matches) {
  for (const auto& station : FindAll<Station>()) {
    if (matches(*station)) return station;
  }
  return nullptr;
}

Routine GoTo(Hand& hand, Handle<Component> station) {
  co_await hand.Tap(OnScreen(station->object().Require<Collider>().WorldBounds().Center()));
  co_await WaitWhile([] { return PlayerController::Instance->IsBusy(); });
  co_await Wait(0.2f);
}

Routine Fetch(Hand& hand, Ingredient ingredient) {
  co_await GoTo(hand, FindStation<IngredientContainer>(
                          [&](const auto& each) { return each.ingredient.Name == ingredient.Name; }));
  const auto machine =
      FindStation<CraftMachine>([&](const auto& each) { return each.crafterType == ingredient.recipeType; });
  // No machine handles this ingredient's recipe type, so it is ready as fetched.
  if (!machine) co_return;
  if (machine->CanUsable()) co_await GoTo(hand, machine);
  // The first visit hands the ingredient in; the second, once the machine has stopped, collects
  // it.
  co_await WaitWhile([&] { return machine->IsWorking(); });
  co_await GoTo(hand, machine);
}

Routine Win(Hand& hand) {
  for (;; co_await NextFrame()) {
    const auto table =
        FindStation<Service>([](const Service& each) { return each.WishFoodContainer->IsActive(); });
    // Continue still runs the loop's NextFrame, so waiting for an order gives up the frame instead
    // of spinning. The loop has no end of its own.
    if (!table) continue;
    for (const Ingredient& ingredient : RecipeOf(table->WishFood()->Name).Ingredients)
      co_await Fetch(hand, ingredient);
    co_await GoTo(hand, table);
  }
}

const Player kPlayer("Cooking", Win);

}  // namespace
}  // namespace Hometide::Cooking
