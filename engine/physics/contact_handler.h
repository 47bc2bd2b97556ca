#pragma once

#include "engine/physics/basic_contact_handler.h"
#include "engine/physics/collider.h"

namespace Hometide {

using Collision = BasicCollision<Collider, Vec3>;

/// Mix this into a component to hear of triggers and collisions:
///
///     class Hoop : public Component, public ContactHandler {
///       void OnTriggerEnter(Collider& other) override;
///     };
using ContactHandler = BasicContactHandler<Collider, Vec3>;

}  // namespace Hometide
