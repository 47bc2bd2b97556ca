#include "minigames/arcade/basketball/ball_follower.h"

#include "engine/scene/object.h"
#include "minigames/arcade/basketball/ball_trigger.h"

namespace Hometide::Basketballv2 {

void BallFollower::OnFrame() {
  const RigidBody* held = nullptr;
  const RigidBody* flying = nullptr;
  for (const auto& ball : balls) {
    if (!ball || !ball->object().IsActiveInHierarchy()) continue;
    if (ball->isKinematic) {
      held = ball.Get();
    } else if (!flying && ball->object().Require<BallTrigger>().trailEffect->IsActive()) {
      flying = ball.Get();  // the balls go from the back of the list, and a trail is put away at the landing
    }
  }
  if (const RigidBody* watched = flying ? flying : held) object().SetPosition(watched->object().Position());
}

}  // namespace Hometide::Basketballv2
