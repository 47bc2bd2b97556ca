/*
 * Counts the wrong pieces on the first frame, hands each tap to the piece under it, and starts the
 * finale when the last one reports that it is placed. The caller must set `run` before that, since
 * Finale awaits it.
 */
#include "minigames/arcade/track_puzzle/game_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "minigames/arcade/track_puzzle/item.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/tag_check.h"

namespace Hometide::TrackPuzzle {

void GameManager::OnFirstFrame() {
  MiniGame::ReportTaggedWithout<Item>(pieceTag, "Item");
  for (const auto& item : FindAll<Item>()) {
    _itemCount += item->isPlaced ? 0 : 1;
    item->onPlaced.Add(this, &GameManager::OnObjectPlaced);
  }
  InputManager::Instance->OnPointerDownEvent.Set(this, &GameManager::OnPointDown);
}

void GameManager::OnPointDown(const PointerEvent& event) const {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position), 1000);
  // The collider, the tag and the Item must therefore sit on the same object.
  if (!canPlay || !hit || hit->object->tag != pieceTag) return;
  if (Item& item = hit->object->Require<Item>(); !item.isPlaced) item.SetRotation();
}

void GameManager::OnObjectPlaced() {
  if (--_itemCount <= 0) StartRoutine(Finale());
}

Routine GameManager::Finale() {
  // Taps are shut off first; listeners then react before the run starts.
  canPlay = false;
  onLevelCompleted();
  co_await run();
  MiniGame::PlayCelebration();
  co_await Wait(kSecondsAfterConfetti);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::TrackPuzzle
