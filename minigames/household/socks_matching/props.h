#pragma once

#include "art/art.h"
#include "minigames/household/socks_matching/item_types.h"

namespace Hometide::SocksMatching {

inline constexpr Vec3 kBasketSize{2.0f, 0.4f, 1.1f};
inline constexpr Vec2 kFlapSize{kBasketSize.x - 0.16f, kBasketSize.z / 2 - 0.07f};  ///< In x and z.

/// Lying flat about its middle, with a longest side of 1.
Art::Model ItemModel(ItemTypes type);

/// Without its lid.
Art::Model Hamper();
/// Half of the lid: hinged at its origin, it reaches toward +z.
Art::Model Flap(Color color);

}  // namespace Hometide::SocksMatching
