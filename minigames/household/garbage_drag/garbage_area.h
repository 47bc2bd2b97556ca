#pragma once

#include <vector>

#include "engine/physics/contact_handler.h"
#include "minigames/household/garbage_drag/levels.h"

namespace Hometide::GarbageSeparate {

/// The play area's widths, a list for each shape of screen from the tallest, each by `LevelTypes`.
struct GarbageAreaScales {
  static constexpr char kName[] = "GarbageAreaScales";

  std::vector<float> scaleOne, scaleTwo, scaleThree, scaleFour, scaleFive, scaleSix;

  /// The data asset of that name, or the game's own widths if there is none.
  static const GarbageAreaScales& Load();
};

/// The play area's width for a kind of level on a screen: a squatter screen shows more to the sides.
float GarbageAreaScale(LevelTypes levelType, Vec2i screen);

/// The trigger round the play area, which reports the pieces that leave it.
class GarbageArea : public Component, public ContactHandler {
public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

protected:
  void OnCreate() override;
};

}  // namespace Hometide::GarbageSeparate
