#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Hometide {

/// Where a walker of some girth can go: a level floor less what stands on it.
class NavMesh : public Component {
public:
  /// The floor is the top of `floor`. Throws if nothing is left to walk on.
  NavMesh(const Bounds& floor, const std::vector<Bounds>& obstacles, float agentRadius);
  ~NavMesh() override;

  /// The nearest point that can be stood on, if there is one within reach.
  std::optional<Vec3> SamplePosition(Vec3 point, float reach) const;
  /// The corners of the shortest way, ending as near to `to` as one can get.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
  struct Detour;

  std::unique_ptr<Detour> _detour;
  float _floorY;
};

/// Walks its object along a mesh at a steady speed. It leaves the object's rotation alone.
class NavMeshAgent : public Component {
public:
  float speed;  ///< Units a second.

  NavMeshAgent(NavMesh& mesh, float speed) : speed(speed), _mesh(mesh) {}

  void SetDestination(Vec3 point);
  /// Where its way ends.
  Vec3 Destination() const;
  /// Zero once it is there.
  Vec3 DesiredVelocity() const;

protected:
  void OnFrame() override;

  void OnDisable() override { _corners.clear(); }

private:
  Handle<NavMesh> _mesh;
  std::vector<Vec3> _corners;
};

}  // namespace Hometide
