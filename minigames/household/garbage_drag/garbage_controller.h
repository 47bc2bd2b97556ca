#pragma once

#include "minigames/household/garbage_drag/garbage.h"
#include "minigames/kit/singleton.h"

namespace Hometide::GarbageSeparate {

/// Carries a piece under the finger, and counts the pieces that are left.
class GarbageController : public MiniGame::FirstInstance<GarbageController> {
public:
  static constexpr float kCarryHeight = 2.65f;
  static constexpr Vec3 kOffset{0.2f, 0.2f, -0.8f};  ///< From the finger to the piece.
  static constexpr Vec3 kSecondaryOffset{0.5f, 3.5f, 1};

  LayerMask garbageLayerMask = 0;
  LayerMask recycleBoxLayerMask = 0;

  int GarbageCount() const { return _garbageCount; }

  void OnGarbagePlaced();
  void OnGarbageSelected();
  void OnGarbageLeaved();

  void OnGarbageOutOfTheScene(Garbage& garbage) { StartRoutine(ComeBackRoutine(garbage)); }

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Press();
  void Hold();
  void Release();
  Routine ComeBackRoutine(Handle<Garbage> garbage);

  int _garbageCount = 0;
  Handle<Garbage> _selectedGarbage;
  float _mZCoord = 0;  ///< The piece's depth when it was picked.
};

}  // namespace Hometide::GarbageSeparate
