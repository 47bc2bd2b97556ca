#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace Hometide {

/// How far a clip has been played.
struct Playhead {
  /// In lengths of the clip. It runs on past 1: the whole part counts the loops.
  double normalizedTime = 0;

  /// The time within the clip to show, in seconds.
  float ClipTime(const Clip& clip) const;

  /// Moves on by `lengths` of the clip and appends the names of the events that it passes. An event at the
  /// starting time counts as passed, so resuming where a clip was stopped neither skips nor repeats one.
  /// Going backwards raises none.
  void Advance(const Clip& clip, float lengths, std::vector<std::string>& events);
};

}  // namespace Hometide
