/*
 * Stores the transform relative to the parent and derives the world matrix and rotation on demand.
 * Setters only mark the object and its descendants as moved; the next read recomputes the cache,
 * parents first. Setters in world space convert their value into the parent's space and go through
 * the local ones.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/object.h"

namespace Hometide {

Object& Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return *this;
  _localRotation = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
  return *this;
}

Quat Object::Rotation() const {
  // Called for its side effect of refreshing the cached rotation.
  LocalToWorld();
  return _rotation;
}

Vec3 Object::WorldScale() const {
  if (!_parent) return _localScale;
  const Mat4& matrix = LocalToWorld();
  // Each matrix column is a scaled axis; projecting it on the unrotated-scale direction keeps the
  // sign, so a mirrored axis of -2 reads as -2.
  return {Dot(Vec3(matrix[0]), Right()), Dot(Vec3(matrix[1]), Up()), Dot(Vec3(matrix[2]), Forward())};
}

Object& Object::SetPosition(Vec3 position) {
  if (!_parent) return SetLocalPosition(position);
  // Below a parent of no size every local position is the same place.
  if (glm::determinant(glm::mat3(_parent->LocalToWorld())) == 0) return *this;
  return SetLocalPosition(_parent->InverseTransformPoint(position));
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Object& Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  return SetPose(point + turn * (Position() - point), turn * Rotation());
}

const Mat4& Object::LocalToWorld() const {
  if (_moved) {
    const Mat4 local = Trs(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    // The parent's cached rotation is current here, because the line above has just refreshed the
    // parent.
    _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
    _moved = false;
    // Counts recomputations, not setter calls: three changes without a read between them add one.
    ++_transformVersion;
  }
  return _localToWorld;
}

Mat4 Object::WorldToLocal() const { return glm::affineInverse(LocalToWorld()); }

uint32_t Object::TransformVersion() const {
  LocalToWorld();
  return _transformVersion;
}

// Everything below a moved object is marked too, so the walk stops at the first one that is.
void Object::MarkMoved() {
  if (std::exchange(_moved, true)) return;
  for (Object* child : _children) child->MarkMoved();
}

}  // namespace Hometide
