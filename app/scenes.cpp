/*
 * Pairs the name of each game scene with the function that builds it. `GameContent` puts the
 * start-up scene in front of this list and passes it on to the application, while `PlayableGames`
 * reads only the names, to decide which games the build can play. Listing a scene builds nothing,
 * as an entry merely holds a callable. Names are compared as exact strings, so an entry and the
 * patterns that lead to it must change together.
 */
#include "app/scenes.h"

#include "minigames/arcade/basketball/scene.h"
#include "minigames/arcade/basketball_first/scene.h"
#include "minigames/arcade/bowling/scene.h"
#include "minigames/arcade/card_matching/scene.h"
#include "minigames/arcade/darts/scene.h"
#include "minigames/arcade/find_differences/scene.h"
#include "minigames/arcade/flappy/scene.h"
#include "minigames/arcade/jigsaw/scene.h"
#include "minigames/arcade/racer/scene.h"
#include "minigames/arcade/robot_cleaner/scene.h"
#include "minigames/arcade/runner/scene.h"
#include "minigames/arcade/shaving/scene.h"
#include "minigames/arcade/slot_car/scene.h"
#include "minigames/arcade/train/scene.h"
#include "minigames/arcade/water_rings/scene.h"
#include "minigames/hair/bead_sorting/scene.h"
#include "minigames/hair/braiding/scene.h"
#include "minigames/hair/combing/scene.h"
#include "minigames/hair/cutting/scene.h"
#include "minigames/hair/jumping_rope/scene.h"
#include "minigames/hair/painting/scene.h"
#include "minigames/hair/plug_in/scene.h"
#include "minigames/household/battery/scene.h"
#include "minigames/household/book_sorting/scene.h"
#include "minigames/household/cooking/scene.h"
#include "minigames/household/dishwasher/scene.h"
#include "minigames/household/garbage_drag/scene.h"
#include "minigames/household/garbage_throw/scene.h"
#include "minigames/household/homework/scene.h"
#include "minigames/household/lunchbox/scene.h"
#include "minigames/household/make_it_perfect/scene.h"
#include "minigames/household/socks_matching/scene.h"
#include "minigames/household/suitcase_sorting/scene.h"

namespace Hometide {

// The list is made anew on each call and belongs to the caller, which is why `GameContent` may
// insert into it. The cooking and water ring scenes come in numbered variants, where the number
// that ends the name is also the one passed to the builder: "CookingScene3" calls
// `Cooking::BuildScene(3)`. Keep a variant 0 for such scenes, since `PlayableGames` tests a
// pattern with level 0 only.
std::vector<SceneEntry> GameScenes() {
  // Builders without parameters go in as they are, while those that take a number need a lambda to
  // bind it. A scene's name need not resemble its namespace: "HairKnittingScene" comes from
  // `Braiding` and "GameboyTrex" from `Gameboy::Runner`, so go by the builder to find the code.
  return {
      // Household
      {"Battery", Battery::BuildScene},
      {"BookSorting", BookSorting::BuildScene},
      {"CookingScene0", [] { Cooking::BuildScene(0); }},
      {"CookingScene1", [] { Cooking::BuildScene(1); }},
      {"CookingScene2", [] { Cooking::BuildScene(2); }},
      {"CookingScene3", [] { Cooking::BuildScene(3); }},
      {"CookingScene4", [] { Cooking::BuildScene(4); }},
      {"DishwasherGame", Dishwasher::BuildScene},
      {"GarbageSeparateGame", GarbageSeparate::BuildScene},
      {"GarbageSeparateGamev2", GarbageSeparatev2::BuildScene},
      {"HomeworkGame", Homework::BuildScene},
      {"HomeworkMathGame", Homework::BuildMathScene},
      {"LunchboxGame", Lunchbox::BuildScene},
      {"MakeItPerfect", MakeItPerfect::BuildScene},
      {"SocksMatchingGame", SocksMatching::BuildScene},
      {"SuitcaseSortingGame", SuitcaseSorting::BuildScene},

      // Hair and ropes
      {"AndroidHairCombing", HairCombingGame::BuildFallbackScene},
      {"AndroidHairCutting", HairCuttingGame::BuildFallbackScene},
      {"AndroidHairDipDye", HairPaintingGame::BuildDipDyeFallbackScene},
      {"AndroidHairPainting", HairPaintingGame::BuildFullFallbackScene},
      {"BeadSortingScene", BeadSortingGame::BuildScene},
      {"HairCombing", HairCombingGame::BuildScene},
      {"HairCuttingv2", HairCuttingGame::BuildScene},
      {"HairKnittingScene", Braiding::BuildScene},
      {"HairPainting", HairPaintingGame::BuildScene},
      {"JumpingRope", JumpingRope::BuildScene},
      {"PlugInGameplayScene", PlugIn::BuildScene},

      // Toys and arcade
      {"BasketballScene", Basketball::BuildScene},
      {"BasketballScenev2", Basketballv2::BuildScene},
      {"CardMatchingGame", CardMatching::BuildScene},
      {"DartScene", Dart::BuildScene},
      {"GameboyFlappy", Gameboy::Flappy::BuildScene},
      {"GameboyRacing", Gameboy::Racer::BuildScene},
      {"GameboyTrex", Gameboy::Runner::BuildScene},
      {"JigssawPuzzle", Jigsaw::BuildScene},
      {"RiddleGame", RiddleGame::BuildScene},
      {"RoboCleanerScene", RoboCleaner::BuildScene},
      {"ShavingScene", ShavingGame::BuildScene},
      {"SlotCar", SlotCar::BuildScene},
      {"ToiletPaperBowling", ToiletPaperBowling::BuildScene},
      {"TrainGame", Train::BuildScene},
      {"WaterRings0", [] { WaterRing::BuildScene(0); }},
      {"WaterRings1", [] { WaterRing::BuildScene(1); }},
      {"WaterRings2", [] { WaterRing::BuildScene(2); }},
      {"WaterRings3", [] { WaterRing::BuildScene(3); }},
  };
}

}  // namespace Hometide
