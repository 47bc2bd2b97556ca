#pragma once

#include <optional>

#include "engine/core/time.h"

namespace Hometide::Wexa {

/// Frames per second, going by the last frame. There is none before the first frame or while time stands
/// still.
inline std::optional<float> MomentaryFrameRate() {
  return Time::Delta() > 0 ? std::optional(1 / Time::Delta()) : std::nullopt;
}

}  // namespace Hometide::Wexa
