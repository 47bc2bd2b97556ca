/*
 * Picks random points for pieces that return to play, and on completion plays the confetti before
 * telling the level manager.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "minigames/household/garbage_drag/levels.h"

namespace Hometide::GarbageSeparate {

class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  std::vector<Vec3> throwBackPositions;  ///< Above the play area.
  Handle<ParticleSystem> confettiParticleObject;

  Vec3 RandomThrowBackPosition() const {
    // An empty list makes at() throw, so the positions must be filled before a piece comes back.
    return throwBackPositions.at(Random::Range(0, static_cast<int>(throwBackPositions.size())));
  }

  void OnLevelCompleted() {
    confettiParticleObject->Play();
    LevelManager::instance->OnLevelCompleted();
  }
};

}  // namespace Hometide::GarbageSeparate
