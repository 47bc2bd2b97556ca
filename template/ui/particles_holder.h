/*
 * Passes each call on to the listed systems in turn, so an effect built from several of them is
 * handled as one.
 */
#pragma once

#include "engine/render/particle_system.h"

namespace Hometide {

/// Drives several particle systems as one, each without its children.
class ParticlesHolder : public Component {
public:
  std::vector<Handle<ParticleSystem>> particles;

  bool IsPlaying() const {
    // One live system is enough; an empty list is not playing.
    return std::ranges::any_of(particles, [](const auto& system) { return system->IsAlive(); });
  }

  void Play() const {
    for (const auto& system : particles) system->Play(false);
  }

  void Emit(int count) const {
    for (const auto& system : particles) system->Emit(count);
  }

  void Stop(bool clearParticles) const {
    for (const auto& system : particles) {
      // Stopped before it is cleared, so that nothing is emitted in between.
      system->Stop(false);
      if (clearParticles) system->Clear(false);
    }
  }
};

}  // namespace Hometide
