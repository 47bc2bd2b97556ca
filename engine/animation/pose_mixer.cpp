/*
 * Turns clip samples into values on objects through channels, one for each property of an object.
 * `AddLayer` finds a clip's channels, averages the layer's samples in them and blends that average
 * over the layers below, or over the rest value if there are none. `Apply` then writes the driven
 * channels and clears their flags for the next pose. The rest value is read from the object when a
 * clip takes hold of a property that was not driven in the last pose.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

namespace Hometide {
namespace {

using Property = Clip::Property;

// The quaternion is built with w first, while the vector keeps it last; this and `Unpacked` have
// to mirror each other.
Vec4 Packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Quat Unpacked(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Vec4 Read(Object& object, const Clip::Track& track) {
  switch (track.property) {
    case Property::Position: return {object.LocalPosition(), 0};
    case Property::Rotation: return Packed(object.LocalRotation());
    case Property::Scale: return {object.LocalScale(), 0};
    case Property::Active: return {object.IsActive() ? 1 : 0, 0, 0, 0};
    case Property::Float: return {track.number.get ? track.number.get(object) : 0, 0, 0, 0};
  }
  return {};
}

void Write(Object& object, const Clip::Track& track, Vec4 value) {
  switch (track.property) {
    case Property::Position: object.SetLocalPosition(value); break;
    case Property::Rotation: object.SetLocalRotation(Unpacked(value)); break;
    case Property::Scale: object.SetLocalScale(Vec3(value)); break;
    // Blending makes fractions of the switch: an "on" at weight 0.7 over an "off" gives 0.7, which
    // is on.
    case Property::Active: object.SetActive(value.x >= 0.5f); break;
    case Property::Float: track.number.set(object, value.x); break;
  }
}

bool HasRest(const Clip::Track& track) { return track.property != Property::Float || track.number.get; }

// With a rest scale of 2, a key of 1.1 gives 2.2; with a rest position of 2, a key of 0.5 gives
// 2.5. The rest rotation stands on the left, so that the keyed turn is about the object's own
// axes.
Vec4 Evaluate(const Clip::Track& track, float time, Vec4 rest) {
  const Vec4 value{track.curves[0](time), track.curves[1](time), track.curves[2](time), 0};
  if (track.property == Property::Rotation) {
    return Packed(track.fromRest ? Unpacked(rest) * Euler(value) : Euler(value));
  }
  if (!track.fromRest) return value;
  return track.property == Property::Scale ? rest * value : rest + value;
}

Vec4 Blend(Property property, Vec4 from, Vec4 to, float weight) {
  // A layer's first sample comes with weight 1, so whatever `layerPose` held before, even zeros
  // that are no rotation, does not enter the result.
  if (weight >= 1) return to;
  return property == Property::Rotation ? Packed(Slerp(Unpacked(from), Unpacked(to), weight))
                                        : glm::mix(from, to, weight);
}

Object* Resolve(Object& root, std::string_view path) {
  Object* found = root.Find(path);
  return found ? found : root.FindDeep(path);
}

bool IsInMask(Object& root, const Object& object, std::span<const std::string> mask) {
  return mask.empty() || std::ranges::any_of(mask, [&](const std::string& path) {
           const Object* branch = Resolve(root, path);
           return branch && object.IsWithin(*branch);
         });
}

}  // namespace

void PoseMixer::AddLayer(Object& root, std::span<const Sample> samples, std::span<const std::string> mask) {
  for (const Sample& sample : samples) {
    const std::vector<int>& channels = ChannelsOf(root, *sample.clip, mask);
    for (size_t i = 0; i < channels.size(); ++i) {
      if (channels[i] != kNoChannel) _channels[channels[i]].Add(sample.clip->Tracks()[i], sample);
    }
  }
  for (Channel& channel : _channels) {
    if (channel.layerWeight <= 0) continue;
    // A number without a getter has no value to fade from, so the lowest layer that drives it
    // counts in full, whatever its weight.
    const bool hasBelow = channel.driven || HasRest(*channel.track);
    channel.pose = Blend(channel.track->property, channel.driven ? channel.pose : channel.rest,
                         channel.layerPose, hasBelow ? channel.layerWeight : 1);
    // Cleared for the next layer, while `driven` stays set so that the next one blends over this
    // pose.
    channel.layerWeight = 0;
    channel.driven = true;
  }
}

void PoseMixer::Apply(Release release) {
  // By index, and with each channel settled before it is written: switching an object on runs game code,
  // which may play another clip.
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& channel = _channels[i];
    const bool driven = std::exchange(channel.driven, false);
    const bool wasDriven = std::exchange(channel.wasDriven, driven);
    // True just for the first `Apply` after the clips let go; later ones leave the property to the
    // game.
    const bool returnsToRest = wasDriven && release == Release::ReturnToRest && HasRest(*channel.track);
    if (!channel.object || !(driven || returnsToRest)) continue;
    Write(*channel.object, *channel.track, driven ? channel.pose : channel.rest);
    // Indexed afresh, as the write may have added channels and moved the vector's storage. The
    // value is read back because the object may not return what was written: a switch written as
    // 0.7 reads as 1.
    _channels[i].written = Read(*_channels[i].object, *_channels[i].track);
  }
}

// A clip is bound once, by its address, so the root and mask of its first call stay in force and a
// missing object is logged once. The list has one entry for each track, in the same order.
const std::vector<int>& PoseMixer::ChannelsOf(Object& root, const Clip& clip,
                                              std::span<const std::string> mask) {
  const auto [binding, isNew] = _bindings.try_emplace(&clip);
  if (!isNew) return binding->second;
  for (const Clip::Track& track : clip.Tracks()) {
    Object* object = Resolve(root, track.path);
    if (!object) LogError("The clip \"{}\" finds no \"{}\" below \"{}\"", clip.Name(), track.path, root.name);
    binding->second.push_back(object && IsInMask(root, *object, mask) ? ChannelFor(*object, track)
                                                                      : kNoChannel);
  }
  return binding->second;
}

int PoseMixer::ChannelFor(Object& object, const Clip::Track& track) {
  const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) {
    return channel.object == &object && channel.track->property == track.property &&
           channel.track->number.name == track.number.name;
  });
  // When nothing was found this equals the old size, which is where the new channel goes. Indices
  // stay right as the vector grows; pointers would not.
  const auto index = static_cast<int>(found - _channels.begin());
  if (found == _channels.end()) _channels.push_back({.object = object, .track = &track});
  return index;
}

// Whatever the game has made of the property since the clips let go of it is its new rest value.
void PoseMixer::Channel::TakeOver() {
  const Vec4 present = Read(*object, *track);
  // An empty `written` differs from any value, so the first reading becomes the rest. Later, a
  // scale that a clip left at 1.1 still reads as written, and the rest stays at 1.
  if (present != written) rest = present;
}

void PoseMixer::Channel::Add(const Clip::Track& source, const Sample& sample) {
  if (!object) return;
  if (!wasDriven) TakeOver();
  layerWeight += sample.weight;
  // A running average: weights 0.2 and 0.6 blend by 1 and then by 0.6 / 0.8 = 0.75, so the samples
  // count 1 to 3 in whatever order they come.
  layerPose =
      Blend(source.property, layerPose, Evaluate(source, sample.time, rest), sample.weight / layerWeight);
}

}  // namespace Hometide
