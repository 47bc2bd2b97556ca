#pragma once

#include "art/art.h"

// See furniture.h for units and origins.
namespace Hometide::Art::Props {

/// 1.9 x 3; `kClear` leaves the fruit off.
Model Tree(Color leaves = kGreen, Color fruit = kClear);
/// 1 x 0.6.
Model Bush(Color leaves = kGreen, Color blossom = kClear);
/// 0.18 x 0.34.
Model Flower(Color petals = kPink);
/// Pickets along x, 0.9 high.
Model Fence(float length = 3, Color color = kWhite);
/// 1.6 x 0.8, about its middle.
Model Cloud();
/// The front of a house with a door and a garage, 4.4 x 4 x 2.4. The garage door is at x 0.8.
Model House(Color walls = kButter, Color roof = kPink);
/// 0.26 x 1.1 x 0.4.
Model Mailbox(Color color = kRed);

}  // namespace Hometide::Art::Props
