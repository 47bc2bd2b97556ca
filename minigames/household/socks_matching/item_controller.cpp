/*
 * Finds the pressed item by a ray and leads it to onItemSelected in one of two ways. Tapped, the
 * item turns, rises and is then selected. With dragging, _selectedItem holds it and it follows the
 * pointer that pressed it, until the release either selects it over the basket or sends it home.
 */
#include "minigames/household/socks_matching/item_controller.h"

#include "engine/input/haptics.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/household/socks_matching/event_manager.h"
#include "minigames/household/socks_matching/game_manager.h"

namespace Hometide::SocksMatching {
namespace {

void Select(Item& item) { EventManager::Instance()->onItemSelected(item, item.isPlaced); }

}  // namespace

void ItemController::OnEnable() {
  InputManager::Instance->OnPointerDownEvent.Set(this, &ItemController::OnPointDown);
  InputManager::Instance->OnPointerUpEvent.Set(this, &ItemController::OnPointUp);
  InputManager::Instance->OnDragEvent.Set(this, &ItemController::OnDrag);
}

void ItemController::OnDisable() {
  if (InputManager::Instance) InputManager::Instance->ClearPointerSlots();
}

void ItemController::OnPointDown(const PointerEvent& event) {
  // While one finger drags an item, a press by another is ignored.
  if (!GameManager::instance->canPlay || _selectedItem) return;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position), 1000, kAllLayers);
  if (!hit || hit->object->tag != kItemTag) return;
  Item& item = hit->object->Require<Item>();
  Haptics::Play(Haptic::LightImpact);

  const Tween turn = TweenRotate(item.object(), kZero, 0.01f).TieTo(this);
  if (!GameManager::instance->HasDragMechanic) {
    turn.OnComplete(
        [&item] { TweenMoveY(item.object(), kTapHeight, 0.1f).OnComplete([&item] { Select(item); }); });
    return;
  }
  _selectedItem = item;
  _pointerId = event.pointerId;
  // Later pointer positions are unprojected at this same depth, so distances between them can be
  // compared.
  _mZCoord = Camera::Main()->WorldToScreenPoint(item.object().Position()).z;
  _firstMousePosition = GetMouseAsWorldPoint(event);
  turn.OnComplete([this] { Carry(_firstMousePosition); });
  EventManager::Instance()->onItemHeld(item, true);
}

void ItemController::OnDrag(const PointerEvent& event) {
  if (event.pointerId == _pointerId) Carry(GetMouseAsWorldPoint(event));
}

void ItemController::Carry(Vec3 pointer) {
  // The turn's callback may come after the finger has let go.
  if (!_selectedItem) return;
  // With the pointer at z = 1, an item from the heap rides at 0.4 and one from a slot at 1.5.
  const float offsetZ = _selectedItem->isPlaced ? -0.5f : 0.6f;
  _selectedItem->object().Require<RigidBody>().MovePosition({pointer.x, kCarryHeight, pointer.z - offsetZ});
}

void ItemController::OnPointUp(const PointerEvent& event) {
  if (!_selectedItem || event.pointerId != _pointerId) return;
  Item& item = *std::exchange(_selectedItem, nullptr);
  EventManager::Instance()->onItemHeld(item, false);
  const bool moved = Distance(_firstMousePosition, GetMouseAsWorldPoint(event)) >= kShortestDrag;
  // Carried at a height of 0.8, the item puts the ball's centre at 0.3, so it feels from 0.1 to
  // 0.5.
  const Vec3 below = item.object().Position() + kDown * kDropDepth;
  if (moved && !Physics::OverlapSphere(below, kDropRadius, MaskOf({"DragPlace"})).empty())
    return Select(item);
  // An item taken from its slot and let go elsewhere must free the slot, or the next one would be
  // compared with it.
  if (GameManager::instance->Holds(item)) GameManager::instance->ResetPlacedItems();
  item.ComeBackToArea();
}

Vec3 ItemController::GetMouseAsWorldPoint(const PointerEvent& event) const {
  return Camera::Main()->ScreenToWorldPoint({event.position, _mZCoord});
}

void ItemController::OnItemsMatched() {
  if (--itemCount <= 0) EventManager::Instance()->onLevelCompleted();
}

}  // namespace Hometide::SocksMatching
