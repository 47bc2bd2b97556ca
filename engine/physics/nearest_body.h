#pragma once

#include "engine/scene/object.h"

namespace Hometide {

/// The first enabled body on an object or above it.
template <class Body>
Body* NearestBody(Object& start) {
  for (Object* object = &start; object; object = object->Parent()) {
    Body* body = object->Get<Body>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

}  // namespace Hometide
