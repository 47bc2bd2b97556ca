#pragma once

#include "engine/scene/object.h"

/// Shorthands for making and removing the children of an object.
namespace Hometide::Tressora::UOUtility {

/// A child at its owner's origin, with one component of each kind.
template <class... Components>
Object& Create(std::string name, Object& owner) {
  Object& child = owner.AddChild(std::move(name));
  (child.Add<Components>(), ...);
  return child;
}

/// Whatever pose the template gives the copy is reset.
inline Object& Instantiate(const ObjectTemplate& objectTemplate, Object& owner) {
  Object& copy = Hometide::Instantiate(objectTemplate, &owner);
  return copy.SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetLocalScale(1);
}

inline void Destroy(Object& object) { object.Destroy(); }

inline void DestroyChildren(Object& object) {
  for (Object* child : std::vector(object.Children())) Destroy(*child);
}

}  // namespace Hometide::Tressora::UOUtility
