#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/rope/rope.h"

namespace Hometide::RopeGames {

struct CrossingRules {
  /// Two particles cross when their squared distance in x and y is at most this.
  float knotMaxDistance = 0.05f;
  /// How many particles after a crossing are passed over.
  int skipped = 2;
  /// The direction that counts as "behind" at a particle of the first rope.
  std::function<Vec3(int index, Vec3 position)> behind = [](int, Vec3) { return kForward; };
};

using Particles = std::span<const RopeParticle>;

/// How well the other ropes are wound round the first: the number of its crossings that go over and under
/// by turns, times half the number of ropes.
int CrossingScore(const std::vector<Particles>& ropes, const CrossingRules& rules = {});

/// The particles of the ropes that these ends carry.
template <class End>
std::vector<Particles> ParticlesOf(const std::vector<Handle<End>>& ends) {
  std::vector<Particles> ropes;
  for (const auto& end : ends) ropes.emplace_back(end->GetRope().Particles());
  return ropes;
}

}  // namespace Hometide::RopeGames
