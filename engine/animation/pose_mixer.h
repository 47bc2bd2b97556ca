#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"

namespace Hometide {

/// Samples clips, blends them and writes the result to a tree of objects. A pose is made by calling
/// `AddLayer` for each layer from the bottom up, and then `Apply`.
class PoseMixer {
public:
  struct Sample {
    const Clip* clip;  // has to outlive the mixer, which remembers what its tracks drive
    float time;        // s
    float weight;      // its share of the layer
  };

  /// What becomes of a property once no clip drives it. Either way it is then the game's to change.
  enum class Release { Hold, ReturnToRest };

  /// Blends the samples over the layers below, which show through wherever the weights fall short of 1. A
  /// mask that is not empty confines the layer to the objects that it names and their descendants.
  void AddLayer(Object& root, std::span<const Sample> samples, std::span<const std::string> mask = {});
  void Apply(Release release);

private:
  /// One property of one object. Rotations are quaternions here, and single numbers use x.
  struct Channel {
    Handle<Object> object;
    const Clip::Track* track = nullptr;  // the first that drove it: it says which property
    Vec4 rest{0};
    std::optional<Vec4> written = std::nullopt;  // as last applied
    Vec4 pose{0};                                // of the layers so far
    Vec4 layerPose{0};
    float layerWeight = 0;
    bool driven = false;
    bool wasDriven = false;

    void TakeOver();
    void Add(const Clip::Track& source, const Sample& sample);
  };

  static constexpr int kNoChannel = -1;

  const std::vector<int>& ChannelsOf(Object& root, const Clip& clip, std::span<const std::string> mask);
  int ChannelFor(Object& object, const Clip::Track& track);

  std::vector<Channel> _channels;
  std::unordered_map<const Clip*, std::vector<int>> _bindings;  // the channel of each track
};

}  // namespace Hometide
