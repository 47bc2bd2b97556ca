#pragma once

#include <string>

#include "art/modelling/model.h"
#include "engine/scene/object.h"

namespace Hometide::Art {

/// A new child that shows the model.
Object& Place(Object& parent, std::string name, const Model& model, Vec3 position = kZero, Vec3 euler = kZero,
              float scale = 1);
/// A new top-level object that shows the model.
Object& Place(std::string name, const Model& model, Vec3 position = kZero, Vec3 euler = kZero,
              float scale = 1);

/// Makes an object show the model, in place of any that it showed. The object gets a `MeshRenderer` for each
/// finish and picture; the first one draws the first shape's.
Object& SetModel(Object& object, const Model& model);

/// Multiplies the colours of every mesh on and below the object. White takes the tint off.
void Tint(Object& object, Color tint);

}  // namespace Hometide::Art
