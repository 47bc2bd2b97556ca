/*
 * Turns the pointer into picking up, carrying and dropping, one piece at a time. A press looks for
 * a piece along a ray, a hold moves its body at a fixed height, and a release gives it to the box
 * under the pointer or just lets it go. Placed pieces count down to the end of the level, while a
 * routine calls back those that left the area.
 */
#include "minigames/household/garbage_drag/garbage_controller.h"

#include "engine/core/random.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/household/garbage_drag/event_manager.h"
#include "minigames/household/garbage_drag/recycle_box.h"

namespace Hometide::GarbageSeparate {
namespace {

Object* UnderPointer(LayerMask mask) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Position()), 1000, mask);
  return hit ? hit->object : nullptr;
}

}  // namespace

void GarbageController::OnFirstFrame() {
  // Counted once, so the pieces must be in the scene and tagged by the first frame.
  _garbageCount = static_cast<int>(FindAllWithTag(kGarbageTag).size());
}

void GarbageController::OnFrame() {
  if (Input::Pressed())
    Press();
  else if (Input::Held())
    Hold();
  else if (Input::Released())
    Release();
}

void GarbageController::Press() {
  Object* piece = UnderPointer(garbageLayerMask);
  // A rejected piece is still being moved by its box's tweens, so it cannot be grabbed until they
  // are done.
  if (_selectedGarbage || !piece || piece->tag != kGarbageTag || piece->Require<Garbage>().isRejected) return;
  _selectedGarbage = piece->Require<Garbage>();
  Haptics::Play(Haptic::LightImpact);
  EventManager::Instance()->onGarbageSelected();
  _selectedGarbage->PickObject();
  // `Hold` needs this depth to turn the flat pointer position back into a point in the world.
  _mZCoord = Camera::Main()->WorldToScreenPoint(piece->Position()).z;
  TweenRotate(piece, _selectedGarbage->finalRotation, 0.05f);
}

void GarbageController::Hold() {
  if (!_selectedGarbage) return;
  // The two offsets add up to (0.21, 0.27, -0.78), but the y is then replaced by `kCarryHeight`.
  const Vec3 point =
      Camera::Main()->ScreenToWorldPoint({Input::Position(), _mZCoord}) + kOffset + kSecondaryOffset / 50.0f;
  _selectedGarbage->object().Require<RigidBody>().MovePosition(WithY(point, kCarryHeight));
}

void GarbageController::Release() {
  EventManager::Instance()->onGarbageLeaved();
  // Emptied at once, so that the delayed check in `OnGarbageLeaved` finds a piece only if a new
  // one was picked.
  const Handle<Garbage> garbage = std::exchange(_selectedGarbage, nullptr);
  if (!garbage) return;
  const Object* target = UnderPointer(recycleBoxLayerMask);
  if (!target) return garbage->LeaveObject();
  auto& box = target->Require<RecycleBox>();
  garbage->MoveToTargetPosition(
      box.fallDownPoints[Random::Range(0, static_cast<int>(box.fallDownPoints.size()))], box);
}

void GarbageController::OnGarbagePlaced() {
  if (--_garbageCount <= 0) EventManager::Instance()->onLevelCompleted();
}

void GarbageController::OnGarbageSelected() { RecycleBoxController::instance->SetRecycleBoxColliders(true); }

void GarbageController::OnGarbageLeaved() {
  // A quick hand may have picked the next piece by then.
  After(0.1f, [this] {
    RecycleBoxController::instance->SetRecycleBoxColliders(static_cast<bool>(_selectedGarbage));
  });
}

// A piece that is held when the 0.8 seconds end starts the wait again. By then it may also have
// lost its tag, come back or been rejected, so all three are checked before it is recalled.
Routine GarbageController::ComeBackRoutine(Handle<Garbage> garbage) {
  do {
    co_await WaitUntil([garbage] { return garbage->object().layer == kFreeLayer; });
    co_await Wait(0.8f);
  } while (garbage->object().layer != kFreeLayer);
  if (garbage->object().tag == kGarbageTag && !garbage->isOnTheArea && !garbage->isRejected)
    garbage->ComeBackToArea();
}

}  // namespace Hometide::GarbageSeparate
