/*
 * Holds the fixed data of the games and works out from it a game's callout text and the scene to
 * load for a level. The tables are built on first use and handed out as const references, so
 * callers share one copy. The records hold only keys, patterns and defaults: the callout also
 * depends on a remote value and the scene on a device flag, and GameMaster is asked for these at
 * each call.
 */
#include "shell/level_registry.h"

#include <fmt/core.h>

#include "shell/game_master.h"

namespace Hometide {

// Does not look at showCallout, so a game that has it off, such as JumpingRope, still yields its
// text. Whoever displays the callout has to ask ShowCallout as well.
std::string ILevelManager::CalloutText() const {
  return GameMaster::GetRemoteValue(calloutKey, defaultCallout);
}

std::string ILevelManager::GetScene(int level) const {
  // The fallback comes first and is returned as it stands, without the level number: where the
  // plugin is not supported, HairCutting gives "AndroidHairCutting" for every level. A game with
  // an empty fallbackScene keeps its usual scene.
  if (!fallbackScene.empty() && !GameMaster::Flags().TressoraPluginSupported) return fallbackScene;
  // The pattern is only known at run time, hence fmt::runtime, and a malformed one throws here
  // instead of failing to compile. "WaterRings{}" with level 3 gives "WaterRings3"; a name without
  // braces ignores the number, so "DartScene" serves all levels of its game. The level is not
  // checked against levelCount.
  return fmt::format(fmt::runtime(scene), level);
}

const std::map<GameType, ILevelManager>& LevelRegistry() {
  using enum GameType;
  // Fields are filled by position, and a record that stops after the scene has an empty
  // fallbackScene. Homework and HomeworkMath share a callout key, so one remote value changes
  // both. The two HairPainting games share their scene as well and differ in counter key and
  // fallback. The counter keys have to stay distinct, or two games would count as one. If a type
  // is listed twice, the map silently keeps the first entry.
  static const std::map<GameType, ILevelManager> registry{
      {Shaving, {"ShavingLevelManager", 5, true, "help_shaving", "Shave It", "ShavingScene"}},
      {HairKnitting,
       {"HairKnittingLevelManager", 5, true, "help_hairknitting", "Braid Hair", "HairKnittingScene"}},
      {Dishwasher,
       {"DishwasherLevelManager", 5, true, "help_dishwasher", "Organize The Dishwasher", "DishwasherGame"}},
      {Homework, {"HomeworkLevelManager", 5, true, "help_homework", "Do Homework", "HomeworkGame"}},
      {Jigsaw, {"PuzzleLevelManager", 5, true, "help_jigsaw", "Complete Puzzle", "JigssawPuzzle"}},
      {GarbageSeparate,
       {"GarbageLevelManager", 5, true, "help_garbage", "Throw Trash", "GarbageSeparateGamev2"}},
      {Basketball,
       {"BasketballLevelManager", 5, true, "help_basketball", "Play Basketball", "BasketballScenev2"}},
      {BeadSorting,
       {"BeadSortingLevelManager", 5, true, "help_beadsorting", "Sort Toys", "BeadSortingScene"}},
      {SuitcaseSorting,
       {"SuitcaseSortingLevelManager", 5, true, "help_suitcasesorting", "Prepare The Suitcase",
        "SuitcaseSortingGame"}},
      {GameboyFlappy,
       {"GameboyFlappyLevelManager", 5, false, "help_gameboyflappy", "Play Gameboy", "GameboyFlappy"}},
      {GameboyRacing,
       {"GameboyRacingLevelManager", 5, false, "help_gameboyracing", "Play Gameboy", "GameboyRacing"}},
      {GameboyTrex, {"GameboyTrexLevelManager", 5, false, "help_gameboytrex", "Play Gameboy", "GameboyTrex"}},
      {PlugIn, {"PlugInLevelManager", 5, true, "help_plugin", "Untie The Cables", "PlugInGameplayScene"}},
      {BookSorting, {"BookSortingLevelManager", 5, true, "help_booksorting", "Order Books", "BookSorting"}},
      {WaterRings,
       {"WaterRingsLevelManager", 4, true, "help_waterrings", "Play Arcade Toys", "WaterRings{}"}},
      {MakeItPerfect,
       {"MakeItPerfectLevelManager", 6, true, "help_makeitperfect", "Organize Items", "MakeItPerfect"}},
      {Lunchbox, {"LunchboxLevelManager", 7, true, "help_lunchbox", "Prepare Lunchbox", "LunchboxGame"}},
      {Dart, {"DartLevelManager", 5, true, "help_dart", "Play Darts", "DartScene"}},
      {HairCutting,
       {"HairCuttingLevelManager", 5, true, "help_haircutting", "Cut Hair", "HairCuttingv2",
        "AndroidHairCutting"}},
      {ToiletPaperBowling,
       {"ToiletPaperLevelManager", 5, true, "help_toiletpaper", "Play Bowling", "ToiletPaperBowling"}},
      {SocksMatching,
       {"SocksMatchingLevelManager", 5, true, "help_socksmatching", "Match The Objects",
        "SocksMatchingGame"}},
      {Battery, {"BatteryLevelManager", 6, true, "help_battery", "Repair Tools", "Battery"}},
      {HairCombing,
       {"HairCombingLevelManager", 5, true, "help_haircombing", "Comb Hair", "HairCombing",
        "AndroidHairCombing"}},
      {JumpingRope, {"JumpingRopeLevelManager", 5, false, "help_jumpingrope", "Jump Rope", "JumpingRope"}},
      {RoboCleaner,
       {"RoboCleanerLevelManager", 5, true, "help_robocleaner", "Clear Path", "RoboCleanerScene"}},
      {Train, {"TrainLevelManager", 5, true, "help_train", "Solve The Train Puzzle", "TrainGame"}},
      {HomeworkMath,
       {"HomeworkMathLevelManager", 5, true, "help_homework", "Do Homework", "HomeworkMathGame"}},
      {HairPaintingFull,
       {"HairPaintingFullLevelManager", 5, true, "help_hairpainting", "Paint Hair", "HairPainting",
        "AndroidHairPainting"}},
      {CardMatching,
       {"CardMatchingLevelManager", 5, false, "help_cardmatch", "Match Cards", "CardMatchingGame"}},
      {RiddleGame, {"RiddleLevelManager", 5, true, "help_riddle", "Find Differences", "RiddleGame"}},
      {HairPaintingBottom,
       {"HairPaintingBottomLevelManager", 5, true, "help_hairpainting", "Paint Hair", "HairPainting",
        "AndroidHairDipDye"}},
      {SlotCar, {"SlotCarLevelManager", 5, true, "help_slotcar", "Play Slot Car", "SlotCar"}},
  };
  return registry;
}

const ILevelManager& CookingLevelManager() {
  // Kept apart from the registry, whose key is a game type. Its scene differs by level: level 2
  // gives "CookingScene2".
  static const ILevelManager cooking{"CookingLevelManager", 5, true, "help_cooking", "Prepare Meal",
                                     "CookingScene{}"};
  return cooking;
}

}  // namespace Hometide
