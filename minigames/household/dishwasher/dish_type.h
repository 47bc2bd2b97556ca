#pragma once

#include <string_view>

namespace Hometide::Dishwasher {

enum class DishType {
  Fork01,
  Fork02,
  Glass01,
  Glass02,
  Glass03,
  Glass04,
  Glass05,
  Plate01,
  Plate02,
  Plate03,
  Plate04,
  Plate05,
  PotCap,
  Pot,
  Spoon01,
  Spoon02
};

/// Dishes and their slots are named after their type, and find each other by that name.
constexpr std::string_view NameOf(DishType type) {
  constexpr std::string_view kNames[] = {"Fork01",  "Fork02",  "Glass01", "Glass02", "Glass03", "Glass04",
                                         "Glass05", "Plate01", "Plate02", "Plate03", "Plate04", "Plate05",
                                         "PotCap",  "Pot",     "Spoon01", "Spoon02"};
  return kNames[static_cast<int>(type)];
}

constexpr bool IsGlass(DishType type) { return NameOf(type).starts_with("Glass"); }

}  // namespace Hometide::Dishwasher
