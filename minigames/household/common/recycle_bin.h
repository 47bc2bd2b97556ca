#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "minigames/household/common/litter.h"

namespace Hometide::Household {

inline constexpr Vec3 kBinSize{1.26f, 1.6f, 1.26f};

/// How a bin answers what is put into it.
struct BinFeedback {
  static constexpr const char* kPunch = "PunchScaleAnim";
  static constexpr const char* kShake = "ShakeAnim";

  Handle<Animator> animator;  ///< It has the two states above.
  Handle<ParticleSystem> success;
  Handle<ParticleSystem> failure;
};

/// Makes an empty object an open bin that stands on its origin, with solid walls and a label.
BinFeedback BuildRecycleBin(Object& bin, GarbageType type);

}  // namespace Hometide::Household
