/*
 * Turns a tap into an errand: the tap picks a station and sends the agent to the place in front of
 * it, and the frame on which the cook arrives carries out the action. What is carried lives in two
 * lists, dishes and ingredients, which share the slots. Each change to them ends in ShowInHand(),
 * which keeps the tray and its listeners in step.
 */
#include "minigames/household/cooking/player_controller.h"

#include <ranges>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/household/cooking/character_move_controller.h"
#include "minigames/household/cooking/game_manager.h"

namespace Hometide::Cooking {

void PlayerController::OnPointerDown(const PointerEvent& event) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position));
  const auto* station = hit ? hit->object->Get<TakeController>() : nullptr;
  // A tap on anything but a station leaves the present errand alone; a tap on another station
  // replaces it.
  if (!station) return;
  _selectedObject = hit->object;
  object().Require<NavMeshAgent>().SetDestination(station->DetectPosition);
}

void PlayerController::OnFrame() {
  const bool arrived = object().Require<CharacterMoveController>().FollowAgent();
  // The selection is emptied before the action, so one tap acts once.
  if (arrived && _selectedObject) Extecute(*std::exchange(_selectedObject, nullptr));
}

void PlayerController::Extecute(const Object& station) {
  if (station.Get<Garbage>() && _carried) return DropAll();
  if (auto* table = station.Get<Service>();
      table && !_ownedFoods.empty() && table->IsCorrectFood(_ownedFoods.front())) {
    table->PutFood(_ownedFoods.front());
    return DropAll();
  }

  auto* machine = station.Get<CraftMachine>();
  // Comes before the machine on purpose: a coffee machine is also a container, so one visit with
  // empty hands takes the beans here and can load them below.
  if (const auto* container = station.Get<IngredientContainer>()) {
    // A full hand can still complete a dish: with a cooked patty held, the bun crate gives a
    // burger.
    if (IsSlotFull()) {
      if (!_ownedIngredient.empty()) Combine(container->ingredient);
    } else if (!machine || machine->CanUsable()) {
      TakeIngredient(container->ingredient);
      LogInfo("Added {}", container->ingredient.Name);
    }
  }
  if (machine) UseMachine(*machine);
}

std::pair<std::optional<Ingredient>, Food> PlayerController::AvailableIngredient(
    const std::vector<Ingredient>& ingredients) const {
  for (const FoodRecipe& recipe : std::views::reverse(GameManager::Instance->FoodRecipes)) {
    const auto used =
        std::ranges::find_first_of(ingredients, recipe.Ingredients, {}, &Ingredient::Name, &Ingredient::Name);
    if (used != ingredients.end()) return {*used, recipe.food};
  }
  return {};
}

void PlayerController::MakeFood(const Ingredient& ingredient, const Food& food) {
  const auto held = std::ranges::find(_ownedIngredient, ingredient.Name, &Ingredient::Name);
  if (held != _ownedIngredient.end()) _ownedIngredient.erase(held);
  _ownedFoods.push_back(food);
  ShowInHand(food.FoodModel);
  LogInfo("Maked : {}", food.Name);
}

void PlayerController::UseMachine(CraftMachine& machine) {
  if (!_ownedIngredient.empty() && machine.CanCraft(_ownedIngredient.back())) {
    // Craft() is handed a reference into the list, so the pop has to come after it.
    machine.Craft(_ownedIngredient.back());
    _ownedIngredient.pop_back();
    return ShowInHand(nullptr);
  }
  // With a dish in hand the product stays where it is: it would be carried unseen, and thrown away with the
  // dish.
  const std::optional<Ingredient> product = machine.CanTakeIngredient();
  if (!product || !_ownedFoods.empty()) return;
  // The product is tried as part of a dish first. Finished beans become coffee at once, while a
  // patty alone matches nothing and is taken as an ingredient, if the hand is empty.
  if (!Combine(*product)) {
    if (!_ownedIngredient.empty()) return;
    TakeIngredient(*product);
  }
  // Reached once the product is in hand; the early returns above leave it in the machine.
  machine.RemoveIngredient();
}

bool PlayerController::Combine(const Ingredient& extra) {
  if (std::ranges::any_of(_ownedIngredient, &Ingredient::IsCooking)) return false;
  // Works on a copy, so a failed match leaves the hand as it was.
  std::vector<Ingredient> all = _ownedIngredient;
  all.push_back(extra);
  const std::optional<Food> food = MatchRecipe(GameManager::Instance->FoodRecipes, all);
  if (!food) return false;
  _ownedFoods.push_back(*food);
  _ownedIngredient.clear();
  ShowInHand(food->FoodModel);
  return true;
}

void PlayerController::TakeIngredient(const Ingredient& ingredient) {
  _ownedIngredient.push_back(ingredient);
  ShowInHand(ingredient.Model);
}

void PlayerController::DropAll() {
  _ownedFoods.clear();
  _ownedIngredient.clear();
  ShowInHand(nullptr);
  LogInfo("Owned Item Removed");
}

void PlayerController::ShowInHand(const ObjectTemplate& model) {
  // The old model goes first, so the tray never holds two. Listeners are also told when it becomes
  // empty, which is how the arms come down again.
  if (_carried) _carried->Destroy();
  _carried = model ? &Instantiate(model, servicePlane.Get()) : nullptr;
  servicePlane->SetActive(model != nullptr);
  onCarrying(model != nullptr);
}

}  // namespace Hometide::Cooking
