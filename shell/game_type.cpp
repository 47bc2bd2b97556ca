/*
 * Turns game types into text and back by position alone: a type is cast to an index into one table
 * of names, and parsing finds an index and casts it back. The list of types, the name lookup and
 * the parser agree only while the enum, the table and the count stay in step.
 */
#include "shell/game_type.h"

#include <array>

#include "shell/remote_values.h"

namespace Hometide {
namespace {

// The entries stand in the enum's order, with Shaving at 0 and SlotCar at 31. One name too many
// fails to compile, but one too few leaves an empty name at the end, and the compiler does not
// notice two swapped names.
constexpr std::array<std::string_view, kGameTypeCount> kNames{"Shaving",
                                                              "HairKnitting",
                                                              "Dishwasher",
                                                              "Homework",
                                                              "Jigsaw",
                                                              "GarbageSeparate",
                                                              "Basketball",
                                                              "BeadSorting",
                                                              "SuitcaseSorting",
                                                              "GameboyFlappy",
                                                              "GameboyRacing",
                                                              "GameboyTrex",
                                                              "PlugIn",
                                                              "BookSorting",
                                                              "WaterRings",
                                                              "MakeItPerfect",
                                                              "Lunchbox",
                                                              "Dart",
                                                              "HairCutting",
                                                              "ToiletPaperBowling",
                                                              "SocksMatching",
                                                              "Battery",
                                                              "HairCombing",
                                                              "JumpingRope",
                                                              "RoboCleaner",
                                                              "Train",
                                                              "HomeworkMath",
                                                              "HairPaintingFull",
                                                              "CardMatching",
                                                              "RiddleGame",
                                                              "HairPaintingBottom",
                                                              "SlotCar"};

}  // namespace

std::vector<GameType> AllGameTypes() {
  std::vector<GameType> types;
  // Relies on the enum running from 0 without gaps, since every number below the count is cast.
  for (int number = 0; number < kGameTypeCount; ++number) types.push_back(static_cast<GameType>(number));
  return types;
}

// A value outside the table makes at() throw std::out_of_range; a negative one does too, as the
// cast makes it huge. The view points into string literals, so it stays valid for the whole run.
std::string_view NameOf(GameType type) { return kNames.at(static_cast<size_t>(type)); }

// "Dart" and "17" both give Dart, while "32", "-1", "dart" and an empty text give no value.
std::optional<GameType> ParseGameType(std::string_view text) { return ParseEnum<GameType>(text, kNames); }

}  // namespace Hometide
