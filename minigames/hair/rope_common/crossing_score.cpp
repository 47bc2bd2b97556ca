#include "minigames/hair/rope_common/crossing_score.h"

#include <optional>

namespace Hometide::RopeGames {
namespace {

constexpr int kFirstParticle = 2;  // the roots lie close together whatever the player does
constexpr int kWindow = 5;         // particles to either side

/// The way from a particle of the first rope to the nearest that crosses it.
std::optional<Vec3> Crossing(const std::vector<Particles>& ropes, int index, float knotMaxDistance) {
  float best = kInfinity;
  Vec3 nearest = kZero;
  for (const Particles other : std::span(ropes).subspan(1)) {
    const int end = std::min(index + kWindow, static_cast<int>(other.size()));
    for (int i = std::max(kFirstParticle, index - kWindow); i < end; ++i) {
      const Vec3 way = other[i].position - ropes[0][index].position;
      const float squared = way.x * way.x + way.y * way.y;
      if (squared >= best) continue;
      best = squared;
      nearest = way;
    }
  }
  return best <= knotMaxDistance ? std::optional(nearest) : std::nullopt;
}

}  // namespace

int CrossingScore(const std::vector<Particles>& ropes, const CrossingRules& rules) {
  if (ropes.empty()) return 0;
  int inStep = 0;
  int outOfStep = 0;
  bool parity = false;
  for (int i = kFirstParticle; i < std::ssize(ropes[0]); ++i) {
    const std::optional<Vec3> way = Crossing(ropes, i, rules.knotMaxDistance);
    if (!way) continue;
    const bool isBehind = Dot(*way, rules.behind(i, ropes[0][i].position)) > 0;
    ++(isBehind == parity ? inStep : outOfStep);
    parity = !parity;
    i += rules.skipped;
  }
  return std::max(inStep, outOfStep) * static_cast<int>(ropes.size()) / 2;
}

}  // namespace Hometide::RopeGames
