/*
 * Simulates a net as points in world space and draws its cords as thin tubes. Each late frame
 * moves the free knots by speed and gravity, then corrects the positions over several rounds for
 * spheres and cord lengths, and finally derives the speeds from the distance actually moved.
 * Collect rebuilds the mesh from the current positions.
 */
#include "engine/cloth/cloth.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr int kIterations = 6;
constexpr float kLongestStep = 1.0f / 30;  // s
constexpr uint32_t kCordSides = 5;

struct ClothSettings {
  Vec3 gravity = Physics::kDefaultGravity;
};

}  // namespace

Cloth::Cloth(ClothPattern pattern)
    : MeshRenderer(Mesh::Create(), Material::Toy(Finishes::kCloth)), _pattern(std::move(pattern)) {
  castShadows = false;
}

Vec3& Cloth::Gravity() { return PerRun<ClothSettings>().gravity; }

void Cloth::OnCreate() {
  // Knots are kept in world space, so the free ones lag behind when the object moves.
  for (const auto& knot : _pattern.knots) _positions.push_back(object().TransformPoint(knot.position));
  _velocities.resize(_positions.size(), kZero);
  for (const auto& cord : _pattern.cords)
    _lengths.push_back(Distance(_positions.at(cord.from), _positions.at(cord.to)));
}

void Cloth::OnLateFrame() {
  // Step divides by the time, so a standing clock must skip it. After a long frame the net
  // advances by 1/30 s at most, which keeps the movement small enough for the corrections.
  if (Time::Delta() > 0) Step(std::min(Time::Delta(), kLongestStep));
}

void Cloth::Step(float seconds) {
  const std::vector<Vec3> before = _positions;
  const float keep = std::exp(-damping * seconds);
  for (size_t i = 0; i < _positions.size(); ++i) {
    const ClothPattern::Knot& knot = _pattern.knots[i];
    _positions[i] = knot.pinned ? object().TransformPoint(knot.position)
                                : _positions[i] + (_velocities[i] * keep + Gravity() * seconds) * seconds;
  }
  // Each correction can undo another, hence the rounds. Cords come last, so their length has the
  // final say.
  for (int i = 0; i < kIterations; ++i) {
    PushOutOfSpheres();
    PullCords();
  }
  // Taking the speed from the corrected positions lets spheres and taut cords change it without
  // further code.
  for (size_t i = 0; i < _positions.size(); ++i) _velocities[i] = (_positions[i] - before[i]) / seconds;
}

void Cloth::PullCords() {
  for (size_t i = 0; i < _pattern.cords.size(); ++i) {
    const auto [from, to] = _pattern.cords[i];
    const float fromShare = _pattern.knots[from].pinned ? 0 : 1;
    const float toShare = _pattern.knots[to].pinned ? 0 : 1;
    const Vec3 span = _positions[to] - _positions[from];
    const float length = Length(span);
    if (length <= _lengths[i] || fromShare + toShare == 0) continue;  // A slack cord does not push.
    // With a rest length of 1 and a length of 1.25, two free knots each move 0.125. If one is
    // pinned, the other moves the full 0.25. Two pinned knots were skipped above, as their shares
    // add up to zero.
    const Vec3 pull = span * ((1 - _lengths[i] / length) / (fromShare + toShare));
    _positions[from] += pull * fromShare;
    _positions[to] -= pull * toShare;
  }
}

void Cloth::PushOutOfSpheres() {
  for (const auto& sphere : sphereColliders) {
    if (!sphere || !sphere->IsRunning()) continue;
    const Vec3 centre = sphere->object().TransformPoint(sphere->centre);
    // Adding the cord's radius keeps its surface, not just its centre line, outside the sphere.
    // Only knots are tested, not the cords between them.
    const float reach = sphere->ShapeAt(sphere->object().WorldScale()).extents.x + cordRadius;
    for (size_t i = 0; i < _positions.size(); ++i) {
      if (!_pattern.knots[i].pinned && Distance(_positions[i], centre) < reach)
        _positions[i] = centre + Normalized(_positions[i] - centre) * reach;
    }
  }
}

void Cloth::Collect(DrawList& list) {
  const Mat4 toLocal = object().WorldToLocal();
  MeshData cords;
  for (const auto [from, to] : _pattern.cords) {
    const Quat along = FromToRotation(kUp, _positions[to] - _positions[from]);
    const auto first = static_cast<uint32_t>(cords.vertices.size());
    for (uint32_t side = 0; side < kCordSides; ++side) {
      const Vec3 normal = along * AngleAxis(360.0f * side / kCordSides, kUp) * kRight;
      for (const int knot : {from, to})
        cords.vertices.push_back(
            {_positions[knot] + normal * cordRadius, normal, _pattern.knots[knot].color});
      const uint32_t here = first + 2 * side;
      // Each side adds two vertices, the from end and then the to end, so a cord has ten. The
      // remainder joins the last side to the first: side 4 pairs first + 8 with first + 0.
      const uint32_t next = first + 2 * ((side + 1) % kCordSides);
      cords.AddQuad(here, next, next + 1, here + 1);
    }
  }
  // The renderer applies the object's matrix, so the world positions are brought back into its
  // local space.
  mesh->SetData(std::move(cords.Transform(toLocal)));
  MeshRenderer::Collect(list);
}

}  // namespace Hometide
