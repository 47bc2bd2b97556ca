#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/scene/object.h"
#include "minigames/household/dishwasher/dish_type.h"

namespace Hometide::Dishwasher {

/// A dirty dish: loose on the counter, carried, then seated in the basket.
class Dish : public Component, public ContactHandler {
public:
  DishType dishType = DishType::Plate01;
  Vec3 finalRotation{0};  ///< How it is held and stands in the basket.
  Handle<Object> stains;

  Vec3 initialPosition{0};
  Vec3 initialRotation{0};
  /// It has touched a shelf, and can no longer be dragged.
  bool isPlaced = false;

  void SetDishClickable(bool isClickable);
  void OnTriggerEnter(Collider& other) override;

protected:
  void OnCreate() override;
};

}  // namespace Hometide::Dishwasher
