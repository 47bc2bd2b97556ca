#pragma once

#include "art/modelling/model.h"

namespace Hometide::MakeItPerfect {

inline constexpr int kCakeSlices = 6;
inline constexpr Vec3 kChestSize{0.96f, 1.04f, 0.5f};

Art::Model Platter(float radius, Color rim);
/// Its tip is at the origin, and it widens toward +z.
Art::Model CakeSlice(float radius);
Art::Model Cupcake(Color paper);

Art::Model Tin(Vec2 size, Color color);
/// Lies along z, about its middle.
Art::Model FatPencil(Color color);

/// Without its drawers.
Art::Model Chest();
Art::Model Drawer(Color color);
/// Where a closed drawer sits in the chest, counting from the bottom.
Vec3 DrawerPlace(int index);

Art::Model FenceRails(float length);
Art::Model Picket(Color color);
Art::Model FlowerPot(Color petals);
Art::Model BirdHouse();

}  // namespace Hometide::MakeItPerfect
