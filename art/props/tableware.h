#pragma once

#include "art/art.h"

// See furniture.h for units and origins.
namespace Hometide::Art::Props {

/// 0.26 across; food lies at y 0.014.
Model Plate(Color rim = kBlue);
/// 0.2 x 0.085.
Model Bowl(Color color = kPink);
/// 0.1 x 0.1, the handle to +x; `kClear` leaves it empty.
Model Mug(Color color = kViolet, Color drink = kClear);
/// 0.08 x 0.12.
Model Tumbler(Color drink = kClear);
/// Cutlery is 0.2 long and lies flat, pointing to +z.
Model Spoon(Color handle = kBlue);
Model Fork(Color handle = kBlue);
/// 0.28 x 0.19, the spout to -x.
Model Teapot(Color color = kRed);
/// With lid and handles, 0.3 x 0.18.
Model CookingPot(Color color = kRed);
/// 0.11 x 0.17.
Model Jar(Color color = kYellow, Color lid = kRed);

/// Round fruit is about 0.1 across.
Model Apple(Color color = kRed);
Model Orange();
Model Pear();
/// 0.2 long, lying along x.
Model Banana();
/// 0.28 x 0.18.
Model FruitBowl(Color color = kBlue);
/// 0.08 across, lying flat.
Model Cookie();
/// A stack with butter, 0.15 x 0.065.
Model Pancakes();

}  // namespace Hometide::Art::Props
