#pragma once

#include "art/art.h"

namespace Hometide::CardMatching {

inline constexpr Vec3 kCardSize{1, 0.09f, 1.24f};

/// Face down about its middle. Half a turn about z shows the face upright.
Art::Model CardModel(Color back, const std::string& emoji, Color ground);

}  // namespace Hometide::CardMatching
