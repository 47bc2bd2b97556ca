/*
 * Stores where each cable's particles and plug lie and lays them out again later, matching cables
 * to entries by their place in the list.
 */
#include "minigames/hair/plug_in/level_data.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Hometide::PlugIn {

void LevelData::ReadFrom(const std::vector<Handle<CableHandle>>& handles) {
  cablePositions.clear();
  for (const auto& plug : handles) {
    CablePositionHolder& cable = cablePositions.emplace_back();
    for (const RopeParticle& particle : plug->GetRope().Particles())
      cable.positions.push_back(particle.position);
    cable.handlePosition = plug->object().Position();
  }
}

void LevelData::Validate() const {
  for (size_t cable = 0; cable < cablePositions.size(); ++cable) {
    // `ApplyTo` needs the step between the last two positions.
    if (cablePositions[cable].positions.size() >= 2) continue;
    throw std::invalid_argument(fmt::format("Cable {} of a set tangle needs at least two positions.", cable));
  }
}

void LevelData::ApplyTo(const std::vector<Handle<CableHandle>>& handles) const {
  for (size_t cable = 0; cable < std::min(cablePositions.size(), handles.size()); ++cable) {
    const auto& [positions, handlePosition] = cablePositions[cable];
    const int last = static_cast<int>(positions.size()) - 1;
    Rope& rope = handles[cable]->GetRope();
    for (int i = 0; i < rope.ParticleCount(); ++i) {
      // Particles past the last position go on in a straight line at the last spacing. With
      // positions at x = 0 and x = 1, particle 3 lands at 1 + 1 * (3 - 1) = 3.
      const Vec3 beyond = (positions[last] - positions[last - 1]) * static_cast<float>(i - last);
      rope.Teleport(i, i <= last ? positions[i] : positions[last] + beyond);
    }
    handles[cable]->object().SetPosition(handlePosition);
  }
}

}  // namespace Hometide::PlugIn
