#pragma once

#include "engine/rope/rope.h"

namespace Hometide::RopeGames {

/// Keeps its object on a rope, facing along it.
class MoveWithRope : public Component {
public:
  Handle<Rope> path;
  float normalizedCoord;
  Handle<Object> plug;  ///< A child that stays upright, if there is one.

  MoveWithRope(Rope& path, float normalizedCoord) : path(&path), normalizedCoord(normalizedCoord) {}

protected:
  void OnLateFrame() override {
    const RopeSection section = path->Path().SectionAt(normalizedCoord);
    object().SetPose(section.position, LookRotation(section.tangent, section.normal));
    if (plug) plug->SetRotation(kNoRotation);
  }
};

}  // namespace Hometide::RopeGames
