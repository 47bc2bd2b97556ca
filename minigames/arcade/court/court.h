#pragma once

#include "art/family/person.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/rigid_body.h"
#include "minigames/arcade/court/props.h"

// What both basketball games put on their courts.
namespace Hometide::Court {

inline constexpr std::string_view kFloorTag = "Floor";

struct Hoop {
  Object& root;          ///< At the middle of the ring.
  Object& hinge;         ///< Carries the ring and the net that are seen. The solid ones never move.
  Object& scoreTrigger;  ///< Deep enough in the net that only a basket reaches it.
  Cloth& net;
};

Hoop AddHoop(Vec3 position, float yaw, Color color);
/// The same with a backboard of another look, which must fill the same box.
Hoop AddHoop(Vec3 position, float yaw, Color color, const Art::Model& board);
/// Big letter blocks stacked at `foot`, in the way of a throw, with a collider round them.
Object& AddBlockTower(Vec3 foot, int blocks, int variant);
/// A solid ground at y 0.
void AddFloor();
/// Each toy where it lies, on the parent or else in the world.
void PlaceToys(const std::vector<Toy>& toys, Object* parent = nullptr);
/// Kinematic until it is thrown. Its child "Trail" has a `TrailRenderer`.
RigidBody& AddBall(Object* parent, Color color, Color seams);
/// One of the family at the court's scale.
Art::Person& AddPlayer(const Art::Look& look, Vec3 position, float yaw);

/// Keeps a person's hands on whichever of some balls waits to be thrown.
class BallHands : public Component {
public:
  std::vector<Handle<RigidBody>> balls;

protected:
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace Hometide::Court
