/*
 * Polls the level manager on each frame and changes the girl's pose only when a stage appears or
 * goes.
 */
#include "minigames/household/homework/pupil.h"

#include "minigames/household/homework/level_manager.h"
#include "minigames/household/homework/props.h"

namespace Hometide::Homework {

using namespace Art;

void Pupil::OnFrame() {
  const bool isWorking = static_cast<bool>(LevelManager::instance->CurrentStage());
  // `_isWorking` starts empty, and an empty optional equals neither true nor false, so the first
  // frame always sets a pose.
  if (std::exchange(_isWorking, isWorking) == isWorking) return;

  Person& girl = object().Require<Person>();
  if (!isWorking) {
    girl.Release(Side::Left).Release(Side::Right).SetMood(Mood::Smile).LookAhead();
    return;
  }
  girl.GetAnimator().CrossFade(NameOf(Pose::Sit), 0.2f);
  girl.SetMood(Mood::Neutral).LookAt(Vec3(0, 0.6f, -1));
  for (const Side side : {Side::Left, Side::Right})
    girl.Reach(side, Euler(kDeskTilt) * Vec3(-SignOf(side) * 0.17f, kDeskFarEdge - 0.02f, -0.03f));
}

}  // namespace Hometide::Homework
