#pragma once

#include <optional>

#include "engine/core/color.h"

namespace Hometide::Art {

enum class Who { Girl, Mother, Father };

/// The person's own left and right.
enum class Side { Left, Right };

/// -1 on the left and 1 on the right, which is the side's direction along x.
constexpr float SignOf(Side side) { return side == Side::Left ? -1.0f : 1.0f; }

/// Any style fits any head.
enum class HairStyle {
  Pigtails,
  Ponytail,
  Buns,
  Braids,
  Bob,
  Long,
  TopKnot,
  Short,
  Cap,  ///< Only the scalp and a fringe: the base for strand hair and ropes.
  None,
};

namespace HairColors {
inline constexpr Color kChestnut = Hex(0xA3562D);
inline constexpr Color kAuburn = Hex(0xB4502C);
inline constexpr Color kCocoa = Hex(0x6B3F2A);
inline constexpr Color kHoney = Hex(0xF2B84E);
inline constexpr Color kGinger = Hex(0xE8782F);
inline constexpr Color kRaven = Hex(0x433442);
}  // namespace HairColors

inline constexpr int kOutfitCount = 5;

/// Who a person is and what they wear. What is left empty is as that person usually has it.
struct Look {
  Who who = Who::Girl;
  int outfit = 0;  ///< Goes round after `kOutfitCount`, so a level number will do.
  std::optional<HairStyle> hair = {};
  std::optional<Color> hairColor = {};
  bool closeUp = false;  ///< Finer meshes, for a head that fills the screen.

  HairStyle Hair() const {
    constexpr HairStyle kUsual[] = {HairStyle::Pigtails, HairStyle::Long, HairStyle::Short};
    return hair.value_or(kUsual[static_cast<int>(who)]);
  }

  Color HairColor() const {
    constexpr Color kUsual[] = {HairColors::kChestnut, HairColors::kAuburn, HairColors::kCocoa};
    return hairColor.value_or(kUsual[static_cast<int>(who)]);
  }
};

}  // namespace Hometide::Art
