#include "engine/physics/pose_track.h"

#include <cmath>
#include <utility>

#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr float kRounding = 2e-6f;

PoseTrack::Pose PoseOf(const Object& object) { return {object.Position(), object.Rotation()}; }

}  // namespace

PoseTrack::PoseTrack(const Object& object)
    : _previous(PoseOf(object)), _current(_previous), _shown(_previous) {}

void PoseTrack::Absorb(const Object& object) {
  const Pose found = PoseOf(object);
  if (found == _shown) return;

  // Axis by axis: the shown pose lags behind, and a game that steers only x must not drag y back.
  const float tolerance = kRounding * (1.0f + glm::length(found.position));
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(found.position[axis] - _shown.position[axis]) <= tolerance) continue;
    _previous.position[axis] = _current.position[axis] = found.position[axis];
    _moved = true;
  }
  if (glm::length(found.rotation - _shown.rotation) > kRounding) {
    _previous.rotation = _current.rotation = found.rotation;
    _moved = true;
  }
  _shown = found;
}

bool PoseTrack::TakeMoved() { return std::exchange(_moved, false); }

void PoseTrack::Advance(const Pose& pose) { _previous = std::exchange(_current, pose); }

void PoseTrack::Show(Object& object, float blend) {
  Pose wanted = _current;
  if (blend < 1.0f && _previous != _current) {
    wanted.position = _previous.position + (_current.position - _previous.position) * blend;
    wanted.rotation = glm::normalize(glm::slerp(_previous.rotation, _current.rotation, blend));
  }
  if (wanted == PoseOf(object)) {
    _shown = wanted;
    return;
  }
  object.SetPosition(wanted.position);
  object.SetRotation(wanted.rotation);
  _shown = PoseOf(object);
}

}  // namespace Hometide
