/*
 * Holds the two levels in a static list, built on the first call and returned by reference.
 */
#include "minigames/household/garbage_drag/levels.h"

namespace Hometide::GarbageSeparate {

const std::vector<Level>& Levels() {
  using enum Household::GarbageType;
  using enum Household::Litter;
  // Each litter count is a multiple of its columns, 6 by 3 and 12 by 4, as the blanket is sized in
  // whole rows.
  static const std::vector<Level> levels{
      {LevelTypes::TYPE_ONE,
       0,
       5.8f,
       {Plastic, Paper, Glass},
       3,
       {GlassBottle, SoapJug, Newspaper, Carton, JamJar, WaterBottle}},
      {LevelTypes::TYPE_TWO,
       3,
       7.1f,
       {Metal, Glass, Plastic, Electronic, Paper},
       4,
       {Phone, StrawCup, PaperBoat, SodaCan, Newspaper, FoodTin, Goblet, GamePad, SoapJug, Calculator, Key,
        GlassBottle}},
  };
  return levels;
}

}  // namespace Hometide::GarbageSeparate
