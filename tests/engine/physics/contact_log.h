/*
 * Records contact callbacks in the order they arrive, so that tests can compare whole sequences of
 * events. One template serves both 2D and 3D, with the collider and vector types as parameters.
 * Names are copied when the event happens, so the log stays readable after the other object is
 * gone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/basic_contact_handler.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Notes the contacts of its object, in 2D or 3D, as "enter NAME", "exit NAME", "hit NAME" and "part NAME".
template <class ColliderType, class Vector>
struct BasicContactLog : Component, BasicContactHandler<ColliderType, Vector> {
  using Collision = BasicCollision<ColliderType, Vector>;

  std::vector<std::string> events;
  // Counts trigger and collision stays together.
  int stays = 0;
  // Both impact fields describe the latest hit, each one overwriting the last.
  Vector impactVelocity{0};
  BasicContactPoint<Vector> impact{};

  void OnTriggerEnter(ColliderType& other) override { events.push_back("enter " + other.object().name); }

  void OnTriggerStay(ColliderType&) override { ++stays; }

  void OnTriggerExit(ColliderType& other) override { events.push_back("exit " + other.object().name); }

  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.collider.object().name);
    impactVelocity = collision.relativeVelocity;
    // Throws if a collision arrives without contact points.
    impact = collision.contacts.at(0);
  }

  void OnCollisionStay(const Collision&) override { ++stays; }

  void OnCollisionExit(const Collision& collision) override {
    events.push_back("part " + collision.collider.object().name);
  }
};

}  // namespace Hometide
