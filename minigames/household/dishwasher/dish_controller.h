#pragma once

#include "engine/render/material.h"
#include "minigames/household/dishwasher/dish.h"
#include "minigames/household/dishwasher/dish_place.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::Dishwasher {

/// Carries dishes from the counter to the basket, and fades their dirt during the wash.
class DishController : public MiniGame::FirstInstance<DishController> {
public:
  static constexpr float kCarryHeight = 1.15f;
  static constexpr Vec3 kGripOffset = Vec3(0, 3.5f, -9) / 50.0f;
  static constexpr float kReach = 0.2f;  ///< Radius of the ball below a dish in which slots are found.
  static constexpr float kFlightSeconds = 0.2f;
  static constexpr float kCleanPerSecond = 0.8f;
  static constexpr float kFullyClean = 3;
  static constexpr std::string_view kDirtThreshold = "_AlphaClipTreshold";

  MaterialRef dirtMaterial;

  int GetDirtyDishesCount() const { return _unplacedDirtyDishesCount; }

  void OnCleanDirt() { _startClean = true; }

  void OnCleaningEnded() { dirtMaterial->SetFloat(kDirtThreshold, 0); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void OnPointDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointUp(const PointerEvent& event);

  Vec3 PointerInWorld(const PointerEvent& event) const;
  Handle<DishPlace> FindNearestPlace(const Dish& dish) const;
  Routine MoveToTarget(Handle<Dish> dish, Handle<DishPlace> place);
  Routine FlyBack(Handle<Dish> dish);

  Handle<Dish> _selectedItem;
  Vec3 _mOffset{0};
  float _mZCoord = 0;
  std::vector<Handle<DishPlace>> _placesBelow;  ///< As of the latest drag step.
  int _unplacedDirtyDishesCount = 0;
  bool _startClean = false;
  float _totalVal = 0;
};

}  // namespace Hometide::Dishwasher
