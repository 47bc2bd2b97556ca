#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Hometide {

/// A mono sound, as samples in [-1, 1].
struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;  // samples per second

  /// In seconds.
  float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

/// Clips never change once made, so sources and the audio thread share them freely. Empty means no clip.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Hometide
