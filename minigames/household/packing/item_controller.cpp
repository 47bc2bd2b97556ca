/*
 * Turns the pointer into dragging, one step a frame: with no item selected a press may pick one,
 * holding carries it and letting go drops it. The selection event lights and darkens placeholders,
 * and a drop ends in a flight or a return. Each item placed lowers the count taken on the first
 * frame, and at zero the level is complete.
 */
#include "minigames/household/packing/item_controller.h"

#include "engine/input/haptics.h"
#include "minigames/household/packing/event_manager.h"
#include "minigames/kit/pointer_ray.h"

namespace Hometide::Packing {

void ItemController::OnFirstFrame() { _itemCount = static_cast<int>(FindAll<Item>().size()); }

void ItemController::OnFrame() {
  if (!_selectedItem) {
    if (Input::Pressed()) Pick();
  } else if (Input::Held()) {
    Carry();
  } else {
    Drop();
  }
}

void ItemController::Pick() {
  Item* item = MiniGame::UnderPointer<Item>(kRayLength);
  if (!item || !item->CanBePicked()) return;
  Haptics::Play(Haptic::LightImpact);
  _selectedItem = item;
  EventManager::Instance()->onObjectSelectionChanged(*item, true);
  item->PickObject();
  _mZCoord = Camera::Main()->WorldToScreenPoint(item->object().Position()).z;
}

void ItemController::Carry() {
  const Vec3 pointer = Camera::Main()->ScreenToWorldPoint({Input::Position(), _mZCoord});
  // The stored depth gives the point under the pointer, but the height is then fixed, so the item
  // glides level.
  _selectedItem->object().SetPosition(WithY(pointer, kCarryHeight));
}

void ItemController::Drop() {
  Item& item = *std::exchange(_selectedItem, nullptr);
  // Looked up before the event below, which darkens the placeholders and turns their colliders
  // off.
  Placeholder* target = FindTarget(item);
  EventManager::Instance()->onObjectSelectionChanged(item, false);
  if (target && target->itemType == item.itemType) {
    item.MoveToTargetPosition(*target, _flight);
  } else {
    item.ComeBackToArea();
  }
}

void ItemController::SetPlaceHoldersVisible(const Item& item, bool isActive) {
  for (const auto& placeholder : FindAll<Placeholder>()) {
    if (placeholder->isEmpty && Lights(item, *placeholder)) placeholder->SetPlaceholderActive(isActive);
  }
}

void ItemController::OnItemPlaced(const Item&) {
  if (--_itemCount == 0) EventManager::Instance()->onLevelCompleted();
}

}  // namespace Hometide::Packing
