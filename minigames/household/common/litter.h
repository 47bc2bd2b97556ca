#pragma once

#include "art/modelling/model.h"

// The things that the two garbage games sort.
namespace Hometide::Household {

enum class GarbageType { Paper, Glass, Metal, Electronic, Plastic };

/// Three of each `GarbageType`, in its order.
enum class Litter {
  // clang-format off
  Newspaper, Carton, PaperBoat,
  GlassBottle, JamJar, Goblet,
  SodaCan, FoodTin, Key,
  Phone, Calculator, GamePad,
  WaterBottle, SoapJug, StrawCup,
  // clang-format on
};

constexpr GarbageType TypeOf(Litter litter) { return static_cast<GarbageType>(static_cast<int>(litter) / 3); }

/// Upright about its middle, with a longest side of 1, or less if it is bulky.
Art::Model LitterModel(Litter litter);

}  // namespace Hometide::Household
