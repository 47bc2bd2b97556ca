#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Hometide {

/// The numbers and names are the items of the remote level order, so they never change.
enum class GameType {
  Shaving,
  HairKnitting,
  Dishwasher,
  Homework,
  Jigsaw,
  GarbageSeparate,
  Basketball,
  BeadSorting,
  SuitcaseSorting,
  GameboyFlappy,
  GameboyRacing,
  GameboyTrex,
  PlugIn,
  BookSorting,
  WaterRings,
  MakeItPerfect,
  Lunchbox,
  Dart,
  HairCutting,
  ToiletPaperBowling,
  SocksMatching,
  Battery,
  HairCombing,
  JumpingRope,
  RoboCleaner,
  Train,
  HomeworkMath,
  HairPaintingFull,
  CardMatching,
  RiddleGame,
  HairPaintingBottom,
  SlotCar,
};

inline constexpr int kGameTypeCount = 32;

/// Every game type, in order of number.
std::vector<GameType> AllGameTypes();
std::string_view NameOf(GameType type);
/// Takes an exact name or a number, with any white space around it.
std::optional<GameType> ParseGameType(std::string_view text);

}  // namespace Hometide
