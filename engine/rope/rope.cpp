/*
 * Simulates a rope as particles joined by rest lengths, correcting positions directly. BeginStep
 * has to save the positions in _stepStart before anything moves, because FollowAnchors and Path
 * both blend from them. The stretch and bend passes share each correction out by inverse mass, so
 * a particle at 0 stays put.
 */
#include "engine/rope/rope.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/rope/rope_solver.h"

namespace Hometide {

// Measures the curve with 512 short chords and then walks along them, placing a point at equal
// lengths: 4 points on a length of 6 lie at 0, 2, 4 and 6. It divides by count - 1, so count must
// be at least 2.
std::vector<Vec3> RopeBlueprint::Through(const std::vector<Vec3>& corners, int count) {
  constexpr int kSamples = 512;
  const RopePath curve(corners);
  std::vector<Vec3> samples{corners.front()};
  std::vector<float> reached{0};
  for (int i = 1; i <= kSamples; ++i) {
    const Vec3 sample = curve.PointAt(static_cast<float>(i) / kSamples);
    reached.push_back(reached.back() + Distance(samples.back(), sample));
    samples.push_back(sample);
  }

  std::vector<Vec3> points;
  for (int i = 0, next = 1; i < count; ++i) {
    const float wanted = reached.back() * i / (count - 1);
    while (next < kSamples && reached[next] < wanted) ++next;
    points.push_back(
        Lerp(samples[next - 1], samples[next], InverseLerp(reached[next - 1], reached[next], wanted)));
  }
  return points;
}

Rope::Rope(RopeSolver& solver, RopeBlueprint blueprint)
    : _blueprint(std::move(blueprint)), _stepStart(_blueprint.points) {
  const std::vector<Vec3>& points = _blueprint.points;
  if (points.size() < 2) throw std::invalid_argument("A rope needs at least two points.");
  for (size_t i = 0; i < points.size(); ++i) {
    _particles.push_back({.position = points[i]});
    // With a slack of 1.1, points 0.5 apart get a rest length of 0.55.
    if (i > 0) _restLengths.push_back(Distance(points[i - 1], points[i]) * _blueprint.slack);
  }
  solver._ropes.push_back(this);
}

void Rope::OnFirstFrame() {
  for (int i = 0; i < ParticleCount(); ++i) Teleport(i, object().TransformPoint(_blueprint.points[i]));

  _laidOut = true;
}

void Rope::Teleport(int index, Vec3 position) {
  // Both ends of the blend in Path are set, so no drawn frame shows the particle in between.
  Particle(index).position = _stepStart[index] = position;
  Particle(index).velocity = kZero;
}

void Rope::Attach(int index, Object& anchor) {
  Particle(index).inverseMass = 0;
  // Before the first frame the particles still hold the blueprint's local coordinates, so the
  // world position is worked out here.
  const Vec3 position =
      _laidOut ? Particle(index).position : object().TransformPoint(_blueprint.points[index]);
  _attachments.push_back({index, &anchor, anchor.InverseTransformPoint(position)});
}

float Rope::RestLength() const { return std::accumulate(_restLengths.begin(), _restLengths.end(), 0.0f); }

float Rope::CurrentLength() const {
  float length = 0;
  for (size_t i = 1; i < _particles.size(); ++i) {
    length += Distance(_particles[i - 1].position, _particles[i].position);
  }
  return length;
}

RopePath Rope::Path() const {
  // Drawing blends from the start of the last step to its end: at a fraction of 0.25 the rope is a
  // quarter of the way.
  const float share = Time::InFixedStep() ? 1 : Time::FixedFraction();
  std::vector<Vec3> points(_particles.size());
  for (size_t i = 0; i < points.size(); ++i) points[i] = Lerp(_stepStart[i], _particles[i].position, share);
  return RopePath(std::move(points), object().Forward());
}

void Rope::BeginStep() {
  for (size_t i = 0; i < _particles.size(); ++i) _stepStart[i] = _particles[i].position;
}

void Rope::FollowAnchors(float shareOfStep) {
  for (const auto& [index, anchor, offset] : _attachments) {
    // A particle whose anchor is gone stays pinned where it was, as its inverse mass is still 0.
    if (!anchor) continue;
    // Spreads the anchor's movement over the step, so the rope is not jerked in the first substep.
    _particles[index].position = Lerp(_stepStart[index], anchor->TransformPoint(offset), shareOfStep);
  }
}

void Rope::SolveStretch(float seconds) {
  // Dividing by the squared time keeps the softness in step with the substep's length; a
  // compliance of 0 corrects in full.
  const float give = _blueprint.stretchCompliance / (seconds * seconds);
  // Even segments, then odd ones: a sweep from one end would drag the particles towards the other.
  for (const size_t first : {0, 1}) {
    for (size_t i = first; i < _restLengths.size(); i += 2) {
      RopeParticle& a = _particles[i];
      RopeParticle& b = _particles[i + 1];
      const float length = Distance(a.position, b.position);
      const float weight = a.inverseMass + b.inverseMass;
      // Two pinned ends cannot move, and coinciding ones give no direction to pull in.
      if (weight == 0 || length < 1e-6f) continue;
      // At rest length 1, length 1.2, inverse masses of 10 and no give, the pull is 0.2 / 20 =
      // 0.01 long and each end moves 0.1.
      const Vec3 pull = (b.position - a.position) * ((length - _restLengths[i]) / (length * (weight + give)));
      a.position += pull * a.inverseMass;
      b.position -= pull * b.inverseMass;
    }
  }
}

void Rope::SolveBend(float seconds) {
  const float give = _blueprint.bendCompliance / (seconds * seconds);
  for (size_t i = 1; i + 1 < _particles.size(); ++i) {
    RopeParticle& before = _particles[i - 1];
    RopeParticle& middle = _particles[i];
    RopeParticle& after = _particles[i + 1];
    // The neighbours count a quarter because each takes half the push and moves their midpoint by
    // half of that. With inverse masses of 10 and no give, a middle 0.3 out of line moves 0.2 and
    // both neighbours 0.1 towards it.
    const float weight = middle.inverseMass + (before.inverseMass + after.inverseMass) / 4;
    if (weight == 0) continue;
    const Vec3 push = ((before.position + after.position) / 2.0f - middle.position) / (weight + give);
    middle.position += push * middle.inverseMass;
    before.position -= push * (before.inverseMass / 2);
    after.position -= push * (after.inverseMass / 2);
  }
}

}  // namespace Hometide
