#include "engine/rope/rope_contacts.h"

namespace Hometide {
namespace {

/// The share of the gap between two centre lines that each may close in a substep: below a half.
constexpr float kGapShare = 0.45f;
/// Segments are watched from this many times the distance at which they touch.
constexpr float kWatchedClearances = 1.5f;

/// How far along each of two segments their nearest points lie, in 0..1.
Vec2 NearestAlong(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  constexpr float kTiny = 1e-12f;
  const Vec3 a = a1 - a0;
  const Vec3 b = b1 - b0;
  const Vec3 between = a0 - b0;
  const float aa = Dot(a, a) + kTiny;
  const float bb = Dot(b, b) + kTiny;
  const float ab = Dot(a, b);
  const float skew = aa * bb - ab * ab;
  const float guess =
      skew > 1e-6f * aa * bb ? Clamp01((ab * Dot(b, between) - bb * Dot(a, between)) / skew) : 0.5f;
  const float alongB = Clamp01((ab * guess + Dot(b, between)) / bb);
  return {Clamp01((ab * alongB - Dot(a, between)) / aa), alongB};
}

}  // namespace

void RopeContacts::Clear() {
  _nodes.clear();
  _runs.clear();
}

void RopeContacts::AddRope(std::span<RopeParticle> particles, const RopeBlueprint& blueprint) {
  _runs.push_back({_nodes.size(), _nodes.size() + particles.size() - 1, blueprint.radius, blueprint.phase});
  for (RopeParticle& particle : particles) _nodes.push_back({&particle});
}

void RopeContacts::Find() {
  _contacts.clear();
  for (const Run& run : _runs) {
    // Segments too far apart to be watched cannot meet at this pace. A lone rope has nothing to meet.
    const float travel = _runs.size() > 1 ? 2 * run.radius * kWatchedClearances * kGapShare : kInfinity;
    for (size_t i = run.first; i <= run.last; ++i) {
      Node& node = _nodes[i];
      const Vec3 next = _nodes[std::min(i + 1, run.last)].particle->position;
      node.start = node.particle->position;
      node.travel = travel;
      node.middle = (node.start + next) / 2.0f;
      node.reach = Distance(node.start, next) / 2 + run.radius * kWatchedClearances;
    }
  }
  for (size_t i = 0; i < _runs.size(); ++i) {
    for (size_t j = i + 1; j < _runs.size(); ++j) {
      if (_runs[i].phase != _runs[j].phase) FindBetween(_runs[i], _runs[j]);
    }
  }
}

void RopeContacts::FindBetween(const Run& one, const Run& other) {
  const float clearance = one.radius + other.radius;
  for (size_t a = one.first; a < one.last; ++a) {
    for (size_t b = other.first; b < other.last; ++b) {
      const Vec3 apart = _nodes[a].middle - _nodes[b].middle;
      const float reach = _nodes[a].reach + _nodes[b].reach;
      if (Dot(apart, apart) > reach * reach) continue;

      const Vec2 along =
          NearestAlong(_nodes[a].start, _nodes[a + 1].start, _nodes[b].start, _nodes[b + 1].start);
      const Vec3 gap = Lerp(_nodes[a].start, _nodes[a + 1].start, along.x) -
                       Lerp(_nodes[b].start, _nodes[b + 1].start, along.y);
      const float distance = Length(gap);
      if (distance > clearance * kWatchedClearances) continue;

      // Ropes that were laid exactly through each other have no sides to keep, and must be free to part.
      const bool merged = distance < 1e-6f;
      _contacts.push_back({a, b, along.x, along.y, merged ? kForward : gap / distance, clearance});
      if (merged) continue;
      for (const size_t node : {a, a + 1, b, b + 1}) {
        _nodes[node].travel = std::min(_nodes[node].travel, distance * kGapShare);
      }
    }
  }
}

void RopeContacts::Separate() {
  for (const Contact& contact : _contacts) {
    const std::pair<RopeParticle*, float> shares[] = {{_nodes[contact.a].particle, 1 - contact.alongA},
                                                      {_nodes[contact.a + 1].particle, contact.alongA},
                                                      {_nodes[contact.b].particle, contact.alongB - 1},
                                                      {_nodes[contact.b + 1].particle, -contact.alongB}};
    float overlap = contact.clearance;
    float weight = 0;
    for (const auto& [particle, share] : shares) {
      overlap -= Dot(particle->position, contact.normal) * share;
      weight += particle->inverseMass * share * share;
    }
    if (overlap <= 0 || weight == 0) continue;
    // Next to a pinned particle the lever is so short that a full correction would fling the free one.
    const Vec3 push = contact.normal * (overlap / std::max(weight, RopeBlueprint::kInverseMass / 4));
    for (const auto& [particle, share] : shares) particle->position += push * (particle->inverseMass * share);
  }
}

void RopeContacts::FinishSubstep(float seconds) {
  for (const Node& node : _nodes) {
    RopeParticle& particle = *node.particle;
    if (particle.inverseMass == 0) continue;
    const Vec3 move = ClampMagnitude(particle.position - node.start, node.travel);
    particle.position = node.start + move;
    particle.velocity = move / seconds;
  }
}

}  // namespace Hometide
