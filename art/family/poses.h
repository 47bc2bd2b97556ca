#pragma once

#include <string>

#include "art/family/skeleton.h"
#include "engine/animation/clip.h"

namespace Hometide::Art {

/// All loop, except `Jump` and `Throw`, which go back to `Idle`.
enum class Pose {
  Idle,
  Sit,       ///< With swinging feet and a nodding head.
  SitStill,  ///< Nothing moves.
  SitQuiet,  ///< Breathing and swinging her feet, with her head and back still, as while she is styled.
  SitClap,
  Walk,   ///< On the spot, two steps in 0.8 s.
  Jump,   ///< Off the ground from 0.05 s to 0.5 s.
  Aim,    ///< Both hands before the chest, as round a ball.
  Throw,  ///< From `Aim`; raises the event "Release" at 0.1 s.
  Cheer,
  Sulk,
  Wave,
};

inline constexpr int kPoseCount = static_cast<int>(Pose::Wave) + 1;

/// The name of the pose's animator state: "Idle", "Sit" and so on.
std::string NameOf(Pose pose);

/// The pose's clip for one of the family. Give it a name to add it as a state of a game's own.
Clip ClipOf(Who who, Pose pose, std::string name = "");

}  // namespace Hometide::Art
