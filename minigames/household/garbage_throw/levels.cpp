/*
 * Lists the five levels in a static table that is built on the first call.
 */
#include "minigames/household/garbage_throw/levels.h"

namespace Hometide::GarbageSeparatev2 {

const std::vector<Level>& Levels() {
  using enum Household::GarbageType;
  using enum Household::Litter;
  // Each goal is two less than the number of pieces, so two may miss: the third level has six and
  // needs four. The scene throws an exception for fewer than two bins or more than four.
  static const std::vector<Level> levels{
      {0, {Paper, Glass}, {Newspaper, GlassBottle, Carton, JamJar, PaperBoat}, 3},
      {1, {Metal, Plastic, Paper}, {SodaCan, PaperBoat, WaterBottle, FoodTin, SoapJug}, 3},
      {2, {Glass, Electronic, Plastic}, {Phone, StrawCup, Goblet, GamePad, JamJar, WaterBottle}, 4},
      {3, {Plastic, Paper, Metal, Glass}, {Carton, GlassBottle, SoapJug, Key, Goblet, Newspaper}, 4},
      {4,
       {Electronic, Glass, Plastic, Metal},
       {GamePad, FoodTin, JamJar, StrawCup, Calculator, Key, Goblet},
       5},
  };
  return levels;
}

}  // namespace Hometide::GarbageSeparatev2
