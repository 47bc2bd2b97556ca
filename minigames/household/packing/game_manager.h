/*
 * Runs the end of a packing game as a routine, from the onClose listeners through the confetti to
 * the completed level.
 */
#pragma once

#include "engine/core/slot.h"
#include "engine/render/particle_system.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Packing {

/// Closes what was packed, throws confetti and ends the level.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  float beforeConfetti = 0;  ///< Seconds.
  float afterConfetti = 0;
  Slot<> onClose;
  std::vector<Handle<ParticleSystem>> confettiParticleObjects;

  void OnLevelCompleted() { StartRoutine(LevelCompletedRoutine()); }

private:
  Routine LevelCompletedRoutine() {
    onClose();
    // With waits of 1 and 2 seconds, the confetti starts at 1 and the level ends at 3.
    co_await Wait(beforeConfetti);
    for (const auto& confetti : confettiParticleObjects) confetti->Play();
    co_await Wait(afterConfetti);
    MiniGame::ShowLevelCompleted();
  }
};

}  // namespace Hometide::Packing
