/*
 * Pairs the boxes that receive pieces with a controller that turns their triggers on while a piece
 * is carried.
 */
#pragma once

#include "engine/physics/collider.h"
#include "minigames/household/common/recycle_bin.h"
#include "minigames/household/garbage_drag/garbage.h"
#include "minigames/kit/singleton.h"

namespace Hometide::GarbageSeparate {

class RecycleBox : public Component {
public:
  GarbageType recycleBoxType = GarbageType::DEFAULT;
  // Needs at least one point: a drop picks one at random, and a throw back reads the first.
  std::vector<Vec3> fallDownPoints;  ///< In the world, inside the box.
  Household::BinFeedback feedback;
  Handle<Collider> triggerCollider;  ///< What a finger lets go over.

  void ThrowGarbageBack(Garbage& garbage) { StartRoutine(ThrowBackRoutine(garbage)); }

private:
  Routine ThrowBackRoutine(Handle<Garbage> garbage);
};

class RecycleBoxController : public MiniGame::FirstInstance<RecycleBoxController> {
public:
  void SetRecycleBoxColliders(bool isActive);

protected:
  void OnFirstFrame() override;

private:
  // Gathered on the first frame; a box added later would not be switched.
  std::vector<Handle<RecycleBox>> _recycleBoxes;
};

}  // namespace Hometide::GarbageSeparate
