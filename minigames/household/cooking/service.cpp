/*
 * Takes a table from wish to served dish to cleared, raising an event at each step for listeners
 * to follow.
 */
#include "minigames/household/cooking/service.h"

namespace Hometide::Cooking {

void Service::SetFood(const Food& food) {
  _wishFood = food;
  _wishModel = Instantiate(food.FoodIcon, WishFoodContainer.Get());
  GoServiceEvent(*this);
}

bool Service::IsCorrectFood(const Food& food) {
  if (IsServed()) return false;
  const bool right = _wishFood && _wishFood->Name == food.Name;
  IsCorretFoodEvent(*this, right);
  return right;
}

void Service::PutFood(const Food& food) {
  _food = Instantiate(food.FoodModel, foodPositionContainer.Get());
  WishFoodContainer->SetActive(false);
  PutFoodEvent(*this);
}

void Service::CleanPlane() {
  // Both handles are emptied before the event, so IsServed() is already false for its listeners,
  // and clearing a bare table destroys nothing.
  for (const auto& model : {std::exchange(_food, nullptr), std::exchange(_wishModel, nullptr)}) {
    if (model) model->Destroy();
  }
  _wishFood.reset();
  CleanPlaneEvent(*this);
}

}  // namespace Hometide::Cooking
