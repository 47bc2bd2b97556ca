/*
 * Lets a loose tile follow the pointer on a level plane, and on release locks it into its slot or
 * sends it home. The object's tag is the whole state: once LockInto changes it, the drag handlers
 * ignore the tile. A lock is noted in PuzzleManager's list, which the manager checks each frame to
 * end the level.
 */
#include "minigames/arcade/jigsaw/drag_and_drop.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/arcade/jigsaw/puzzle_manager.h"

namespace Hometide::Jigsaw {

bool DragAndDrop::IsLoose() const { return object().tag == kPieceTag; }

void DragAndDrop::OnBeginDrag(const PointerEvent& event) {
  if (IsLoose()) onPicked();
  OnDrag(event);
}

void DragAndDrop::OnDrag(const PointerEvent& event) {
  if (!IsLoose()) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(event.position);
  // A ray that misses the plane leaves the tile where it was.
  if (const auto hit = Plane{kUp, kUp * kDragHeight}.Intersect(ray)) object().SetPosition(*hit);
}

void DragAndDrop::OnEndDrag(const PointerEvent&) {
  if (!IsLoose()) return;
  PuzzleManager& puzzle = *PuzzleManager::Instance;
  for (size_t i = 0; i < puzzle.puzzlePieceHolders.size(); ++i) {
    const Object& slot = *puzzle.puzzlePieceHolders[i];
    // The distance counts height as well, so kDragHeight has to stay close to the height of the
    // slots.
    if (slot.name != object().name || Distance(object().Position(), slot.Position()) >= kLockDistance)
      continue;
    // The two lists run in parallel, so the slot's index is also that of its flag.
    puzzle.pieceInCorrectPos[i] = true;
    return LockInto(slot);
  }
  Haptics::Play(Haptic::MediumImpact);
  object().SetLocalPosition(initialPos);
  onReturned();
}

void DragAndDrop::LockInto(const Object& slot) {
  Haptics::Play(Haptic::HeavyImpact);
  object().SetPosition(slot.Position()).SetTag(kLockedTag).layer = kDefaultLayer;
  StartRoutine(ChangeShininess(0, 1));
  onLocked();
}

Routine DragAndDrop::ChangeShininess(float aValue, float aTime) {
  Material& material = object().Require<MeshRenderer>().OwnMaterial();
  const float start = material.GetColor(Material::kEmission).a;
  // From a glow of 0.06 to 0 in one second, the tile is at 0.03 after half a second.
  for (float t = 0; t < 1; t += Time::Delta() / aTime) {
    const float glow = Lerp(start, aValue, t);
    material.SetColor(Material::kEmission, {glow, glow, glow, glow});
    co_await NextFrame();
  }
}

}  // namespace Hometide::Jigsaw
