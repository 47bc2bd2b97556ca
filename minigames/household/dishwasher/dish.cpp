#include "minigames/household/dishwasher/dish.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace Hometide::Dishwasher {

void Dish::OnCreate() {
  initialPosition = object().Position();
  initialRotation = object().EulerAngles();
  // Glasses of one kind would all look alike, so each wears its stains one of three ways.
  if (IsGlass(dishType)) stains->SetLocalEuler({0, 50.0f * static_cast<float>(Random::Range(-1, 2)), 0});
}

void Dish::SetDishClickable(bool isClickable) { object().Require<BoxCollider>().SetEnabled(isClickable); }

void Dish::OnTriggerEnter(Collider& other) { isPlaced |= other.object().tag == "Shelf"; }

}  // namespace Hometide::Dishwasher
