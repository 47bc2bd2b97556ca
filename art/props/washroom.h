#pragma once

#include "art/art.h"

// See furniture.h for units and origins.
namespace Hometide::Art::Props {

/// On feet and full of foam, 1.4 x 0.62 x 0.7.
Model Bathtub(Color color = kRose);
/// A basin with a tap, to stand on a counter: 0.44 x 0.26 x 0.4.
Model Basin(Color color = kWhite);
/// 0.2 x 0.26, the spout to -z.
Model Faucet();
/// 0.42 x 0.8 x 0.62.
Model Toilet(Color lid = kSky);
/// Hangs: a rail, 0.5 wide, with a towel 0.5 long.
Model TowelRail(Color color = kPink);
/// A pump bottle, 0.08 x 0.2.
Model Bottle(Color color = kPink);
/// A cup with two toothbrushes, 0.08 x 0.2.
Model Toothbrushes(Color cup = kBlue);
/// A heap of bubbles about 0.3 across.
Model Foam();
/// 0.22 long, lying flat with its head to +z.
Model Hairbrush(Color color = kPink);
/// Standing on its handle, 0.22 x 0.24, blowing to -x.
Model HairDryer(Color color = kViolet);
/// A ribbon bow, 0.14 x 0.09, about its middle.
Model Bow(Color color = kPink);

}  // namespace Hometide::Art::Props
