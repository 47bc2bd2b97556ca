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
/// A leaning trunk with a crown of fronds and coconuts, 2 x 3.
Model PalmTree(Color fronds = kGreen);
/// Three towers and a wall of sand with a flag, 0.8 x 0.6.
Model Sandcastle(Color flag = kRed);
/// A fir of three tiers, 1.2 x 2.4, white on top if `snowy`.
Model FirTree(Color needles = Hex(0x3FAE72), bool snowy = false);
/// Two snowballs with a carrot nose, a scarf and a hat, 0.7 x 1.3.
Model Snowman(Color scarf = kRed);
/// A park bench along x, 1.5 x 0.8.
Model Bench(Color slats = kOak);
/// A lamp post with a round lantern, 2.4 high.
Model LampPost(Color color = kNavy);

}  // namespace Hometide::Art::Props
