/*
 * Gives the clap animation and the closing routine of a level, and holds the confetti that
 * LevelManager plays.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// The applause, and the end of the level.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  static constexpr const char* kClapState = "SittingClap";

  Handle<ParticleSystem> confettiParticleObject;
  Handle<Animator> girlAnimator;

  void PlayGirlAnimation() { girlAnimator->CrossFade(kClapState, 0.15f); }

  // The waits run in a routine, so the event that calls this is not held up.
  void OnLevelCompleted() { StartRoutine(LevelCompletedRoutine()); }

private:
  Routine LevelCompletedRoutine();
};

}  // namespace Hometide::Homework
