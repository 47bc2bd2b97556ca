/*
 * Pointer events take a dish from the counter through the drag to its release, where it flies
 * either to the nearest free slot of its type or back to its starting pose. Each landing lowers a
 * count, and the last one ends dragging and starts the wash. Separately, once OnCleanDirt() has
 * been called, OnFrame() raises the dirt material's threshold until it reaches kFullyClean.
 */
#include "minigames/household/dishwasher/dish_controller.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/household/dishwasher/event_manager.h"
#include "minigames/household/dishwasher/game_manager.h"

namespace Hometide::Dishwasher {

void DishController::OnEnable() {
  InputManager::Instance->OnPointerDownEvent.Set(this, &DishController::OnPointDown);
  InputManager::Instance->OnDragEvent.Set(this, &DishController::OnDrag);
  InputManager::Instance->OnPointerUpEvent.Set(this, &DishController::OnPointUp);
}

void DishController::OnDisable() {
  if (InputManager::Instance) InputManager::Instance->ClearPointerSlots();
}

void DishController::OnFirstFrame() {
  dirtMaterial->SetFloat(kDirtThreshold, _totalVal);
  _unplacedDirtyDishesCount = static_cast<int>(FindAll<Dish>().size());
}

void DishController::OnFrame() {
  // From 0 to 3 at 0.8 per second takes about 3.75 seconds; the last step may overshoot slightly.
  if (!_startClean || _totalVal >= kFullyClean) return;
  _totalVal += kCleanPerSecond * Time::Delta();
  dirtMaterial->SetFloat(kDirtThreshold, _totalVal);
}

void DishController::OnPointDown(const PointerEvent& event) {
  // A second finger must not take another dish and leave the first in the air.
  if (!GameManager::instance->canDrag || _selectedItem) return;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position), 1000);
  if (!hit || hit->object->tag != "Dish") return;

  Haptics::Play(Haptic::LightImpact);
  Object& dish = *hit->object;
  _selectedItem = dish.Require<Dish>();
  // The depth must be stored first, since PointerInWorld() reads it. The offset then keeps the
  // dish from jumping to centre itself on the finger.
  _mZCoord = Camera::Main()->WorldToScreenPoint(dish.Position()).z;
  _mOffset = dish.Position() - PointerInWorld(event);
  EventManager::Instance()->onObjectSelectionChanged(dish.name, true);
  EventManager::Instance()->onDishHeld(dish, true);
  TweenRotate(dish, _selectedItem->finalRotation, 0.01f);
  // Up to where the first drag will carry it: turned on end where it lay, a plate or lid would stand half in
  // the counter.
  dish.Require<RigidBody>().MovePosition(WithY(PointerInWorld(event) + _mOffset + kGripOffset, kCarryHeight));
}

void DishController::OnDrag(const PointerEvent& event) {
  if (!_selectedItem || _selectedItem->isPlaced || !GameManager::instance->canDrag) return;
  EventManager::Instance()->onDishesMoving(true);
  Object& dish = _selectedItem->object();
  dish.Require<RigidBody>().MovePosition(WithY(PointerInWorld(event) + _mOffset + kGripOffset, kCarryHeight));

  _placesBelow.clear();
  // The ball's top touches the dish's position, so it reaches from there to 0.4 below: a slot
  // beside or above the dish is not sought.
  for (const Collider* below :
       Physics::OverlapSphere(dish.Position() + kDown * kReach, kReach, MaskOf({"DragPlace"}))) {
    _placesBelow.emplace_back(below->object().Require<DishPlace>());
  }
}

void DishController::OnPointUp(const PointerEvent&) {
  // Letting go of the selection before the flight allows another dish to be picked up meanwhile.
  const Handle<Dish> dish = std::exchange(_selectedItem, nullptr);
  if (!dish) return;
  EventManager::Instance()->onObjectSelectionChanged(dish->object().name, false);
  EventManager::Instance()->onDishHeld(dish->object(), false);
  // Keeps the dish from being grabbed in flight. FlyBack() makes it clickable again; a seated dish
  // stays as it is.
  dish->SetDishClickable(false);
  const Handle<DishPlace> place = FindNearestPlace(*dish);
  StartRoutine(place ? MoveToTarget(dish, place) : FlyBack(dish));
}

Vec3 DishController::PointerInWorld(const PointerEvent& event) const {
  return Camera::Main()->ScreenToWorldPoint({event.position, _mZCoord});
}

Handle<DishPlace> DishController::FindNearestPlace(const Dish& dish) const {
  Handle<DishPlace> nearest;
  // Starting at infinity lets the first fitting slot win; with none, the handle stays null and the
  // dish flies back.
  float nearestDistance = kInfinity;
  for (const auto& place : _placesBelow) {
    const float distance = Distance(place->object().Position(), dish.object().Position());
    if (place->dishType != dish.dishType || !place->isEmpty || distance >= nearestDistance) continue;
    nearest = place;
    nearestDistance = distance;
  }
  return nearest;
}

Routine DishController::MoveToTarget(Handle<Dish> dish, Handle<DishPlace> place) {
  // Claimed at take-off, not on landing, so that a second dish released during the flight cannot
  // choose the same slot.
  place->isEmpty = false;
  // Under the slot from the start, so that it lands true even while the basket is still rising.
  Object& flying = dish->object().SetParent(&place->object());
  // Not awaited, so the turn runs alongside the move, which lasts equally long.
  TweenLocalRotate(flying, kNoRotation, kFlightSeconds);
  co_await TweenLocalMove(flying, kZero, kFlightSeconds);

  Haptics::Play(Haptic::LightImpact);
  EventManager::Instance()->onDishesMoving(false);
  dish->isPlaced = true;
  // With two dishes left, the first landing gives 1 and stops here; the second gives 0 and starts
  // the wash.
  if (--_unplacedDirtyDishesCount > 0) co_return;
  GameManager::instance->canDrag = false;
  EventManager::Instance()->onDishwasherProcessStarted();
}

Routine DishController::FlyBack(Handle<Dish> dish) {
  TweenRotate(dish->object(), dish->initialRotation, kFlightSeconds);
  co_await TweenMove(dish->object(), dish->initialPosition, kFlightSeconds);
  // Touching a shelf while carried sets this flag, and OnDrag() would then refuse the dish at its
  // next pick-up.
  dish->isPlaced = false;
  dish->SetDishClickable(true);
  EventManager::Instance()->onDishesMoving(false);
}

}  // namespace Hometide::Dishwasher
