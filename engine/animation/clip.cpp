/*
 * Builds a clip by chained calls that add tracks of key curves and timed events. Vector tracks are
 * split into one curve per axis, on/off tracks become stepped curves, and every new track passes
 * through `AddTrack`. The setting of `Interpolate` reaches only the tracks added after it, while
 * `Loop` covers earlier and later ones alike.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace Hometide {
namespace {

// A pose is a clip of no length; players divide by the length.
constexpr float kShortestClip = 0.001f;  // s

void JoinEnds(Clip::Track& track) {
  for (Curve& curve : track.curves) curve.JoinEnds();
}

}  // namespace

Clip::Clip(std::string name, float seconds, Wrap wrap)
    : _name(std::move(name)), _length(std::max(seconds, kShortestClip)), _wrap(wrap) {}

Clip& Clip::Loop() {
  _wrap = Wrap::Loop;
  // Joins the tracks that exist by now. `AddTrack` joins the later ones, so `Loop` may stand
  // anywhere in the chain.
  std::ranges::for_each(_tracks, JoinEnds);
  return *this;
}

Clip& Clip::Interpolate(Interpolation interpolation) {
  _interpolation = interpolation;
  return *this;
}

Clip& Clip::Position(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Position, false, keys);
}

Clip& Clip::Rotation(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Rotation, false, keys);
}

Clip& Clip::Scale(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Scale, false, keys);
}

Clip& Clip::MoveBy(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Position, true, keys);
}

Clip& Clip::RotateBy(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Rotation, true, keys);
}

Clip& Clip::ScaleBy(std::string path, const VectorKeys& keys) {
  return AddVectorTrack(std::move(path), Property::Scale, true, keys);
}

Clip& Clip::Active(std::string path, const std::vector<ActiveKey>& keys) {
  std::vector<Curve::Key> steps;
  for (const ActiveKey& key : keys) steps.push_back({key.time, key.active ? 1.f : 0.f});
  Track track;
  track.path = std::move(path);
  track.property = Property::Active;
  // Stepped whatever the clip's own interpolation, because a value between 0 and 1 would have no
  // meaning here.
  track.curves[0] = Curve(steps, Interpolation::Step);
  return AddTrack(std::move(track));
}

Clip& Clip::Float(std::string path, FloatProperty property, const std::vector<Curve::Key>& keys) {
  Track track;
  track.path = std::move(path);
  track.number = std::move(property);
  track.curves[0] = Curve(keys, _interpolation);
  return AddTrack(std::move(track));
}

Clip& Clip::Event(float time, std::string name) {
  // Keeps the events sorted by time, and those of the same time in the order added: with events at
  // 0.2 and 0.5, another at 0.2 goes between them.
  _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time), {time, std::move(name)});
  return *this;
}

Clip& Clip::AddVectorTrack(std::string path, Property property, bool fromRest, const VectorKeys& keys) {
  Track track;
  track.path = std::move(path);
  track.property = property;
  track.fromRest = fromRest;
  // Rotations too are handled as three separate numbers, each interpolated on its own curve with
  // the same key times.
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> axisKeys;
    for (const VectorKey& key : keys) axisKeys.push_back({key.time, key.value[axis]});
    track.curves[axis] = Curve(axisKeys, _interpolation);
  }
  return AddTrack(std::move(track));
}

Clip& Clip::AddTrack(Track track) {
  if (_wrap == Wrap::Loop) JoinEnds(track);
  _tracks.push_back(std::move(track));
  return *this;
}

}  // namespace Hometide
