#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

namespace Hometide::Basketballv2 {

/// Keeps its object on the ball worth watching: the last one thrown while it flies, else the one in the hand.
/// People look at it.
class BallFollower : public Component {
public:
  std::vector<Handle<RigidBody>> balls;

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Basketballv2
