#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide {

/// Knots joined by cords, in their object's space and at rest.
struct ClothPattern {
  struct Knot {
    Vec3 position{0};
    bool pinned = false;  ///< Moves only with the object.
    Color color = kWhite;
  };

  struct Cord {
    int from = 0;
    int to = 0;
  };

  std::vector<Knot> knots;
  std::vector<Cord> cords;
};

/// A net that hangs from its pinned knots and gives way to balls. It pushes nothing back, so it never changes
/// the course of a game.
class Cloth : public MeshRenderer {
public:
  float cordRadius = 0.01f;
  float damping = 2.5f;  ///< Per second.
  std::vector<Handle<SphereCollider>> sphereColliders;

  explicit Cloth(ClothPattern pattern);

  /// Cloth has a gravity of its own, which outlives a scene: whoever changes it puts it back.
  static Vec3& Gravity();

  /// Of the knots, in the world.
  const std::vector<Vec3>& Positions() const { return _positions; }

  void Collect(DrawList& list) override;

protected:
  void OnCreate() override;
  void OnLateFrame() override;

private:
  void Step(float seconds);
  void PullCords();
  void PushOutOfSpheres();

  ClothPattern _pattern;
  std::vector<Vec3> _positions;
  std::vector<Vec3> _velocities;
  std::vector<float> _lengths;
};

}  // namespace Hometide
