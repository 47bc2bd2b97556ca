#pragma once

#include "engine/physics/contact_handler.h"
#include "minigames/household/garbage_drag/levels.h"

namespace Hometide::GarbageSeparate {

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
