/*
 * Moves one part of the machine, by turning or by sliding it, and changes isOpen only when a tween
 * ends. The parts share two locks in the controller, canOpenBaskets and the flag for moving
 * dishes. A slide or a close asked for while either holds is dropped, not queued.
 */
#include "minigames/household/dishwasher/dish_washer_item.h"

#include "engine/tween/tweens.h"
#include "minigames/household/dishwasher/camera_controller.h"
#include "minigames/household/dishwasher/dish_washer_controller.h"

namespace Hometide::Dishwasher {
namespace {

DishWasherController& Machine() { return *DishWasherController::instance; }

}  // namespace

void DishWasherItem::OpenIt() {
  if (closeMethod == CloseBy::Rotation) return OpenByRotation();
  if (!Machine().PartsMayMove()) return;
  if (IsBasket()) {
    const auto& otherBasket =
        type == DishwasherItemType::UpperBasket ? Machine().lowerShelf : Machine().upperShelf;
    // Both baskets rise to the same place, so one must be in before the other comes out.
    if (otherBasket->isOpen) return;
    CameraController::instance->SetVCameraActive(CameraType::Basket);
  }
  OpenByTransform();
}

void DishWasherItem::CloseIt() {
  if (!Machine().PartsMayMove()) return;
  CameraController::instance->SetVCameraActive(CameraType::Dishwasher);
  if (closeMethod == CloseBy::Rotation) return CloseByRotation();
  if (!IsBasket()) return CloseByPosition();
  // A raised basket sinks for 0.3 s before it slides in for 0.2 s; straight from the top it would
  // cut through the machine.
  TweenLocalMove(object(), downPosition, 0.3f).OnComplete([this] { CloseByPosition(); });
}

bool DishWasherItem::IsBasket() const {
  return type == DishwasherItemType::UpperBasket || type == DishwasherItemType::LowerBasket;
}

void DishWasherItem::OpenByTransform() {
  TweenLocalMove(object(), openPosition, 0.2f).OnComplete([this] {
    if (IsBasket()) TweenLocalMove(object(), upPosition, 0.5f);
    isOpen = true;
    Machine().canOpenBaskets = true;
  });
}

void DishWasherItem::OpenByRotation() {
  TweenRotate(object(), openRotation, 0.2f).OnComplete([this] {
    isOpen = true;
    Machine().canOpenBaskets = true;
  });
}

void DishWasherItem::CloseByPosition() {
  TweenLocalMove(object(), closePosition, 0.2f).OnComplete([this] { isOpen = false; });
}

void DishWasherItem::CloseByRotation() {
  const float delay = Machine().upperShelf->isOpen || Machine().lowerShelf->isOpen ? 0.4f : 0;
  Machine().CloseAll();
  // Has to follow CloseAll, which sets the flag to true so that the baskets obey. The other way
  // round, the parts would stay unlocked during the turn.
  Machine().canOpenBaskets = false;
  TweenRotate(object(), closeRotation, 0.4f).SetDelay(delay).OnComplete([this] {
    isOpen = false;
    Machine().canOpenBaskets = true;
  });
}

}  // namespace Hometide::Dishwasher
