#pragma once

#include <array>

#include "engine/canvas/picture.h"
#include "engine/core/slot.h"
#include "template/singleton_behaviour.h"

namespace Hometide::WaterRing {

/// Shows how many rings count, and completes the level at three. It cannot be lost.
class LevelManagement : public SingletonBehaviour<LevelManagement> {
public:
  static constexpr int kRingsToWin = 3;

  int rings = 0;  ///< Kept by the hooks.
  Sprite greenTorusSprite;
  Sprite blueTorusSprite;
  std::array<Handle<Picture>, kRingsToWin> checkmarks;
  Slot<> onCompleted;

protected:
  void OnFrame() override;

private:
  Routine Complete();

  bool _levelCompleted = false;
};

}  // namespace Hometide::WaterRing
