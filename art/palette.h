#pragma once

#include "engine/core/color.h"

namespace Hometide::Art {

// Saturated: for the things to touch.
inline constexpr Color kPink = Hex(0xFF6F91);
inline constexpr Color kRed = Hex(0xF0353C);
inline constexpr Color kOrange = Hex(0xFF9A45);
inline constexpr Color kYellow = Hex(0xFFCB52);
inline constexpr Color kGreen = Hex(0x62C44A);
inline constexpr Color kTeal = Hex(0x2EC4B6);
inline constexpr Color kBlue = Hex(0x4DB8F0);
inline constexpr Color kNavy = Hex(0x3F5BA9);
inline constexpr Color kViolet = Hex(0x8E7BF0);

// Pale: for backdrops.
inline constexpr Color kMint = Hex(0x93DCDD);
inline constexpr Color kRose = Hex(0xFFC4D2);
inline constexpr Color kPeach = Hex(0xFFD2B0);
inline constexpr Color kButter = Hex(0xFFE9A8);
inline constexpr Color kSage = Hex(0xBFE5B0);
inline constexpr Color kSky = Hex(0xB5DFF8);
inline constexpr Color kLilac = Hex(0xD3C8F8);

// Neutrals and materials. Nothing in the toy box is pure black or plain grey.
inline constexpr Color kCream = Hex(0xFFF6E8);
inline constexpr Color kSteel = Hex(0xD5DEEC);
inline constexpr Color kSlate = Hex(0x7C86A2);
inline constexpr Color kInk = Hex(0x3A3350);
inline constexpr Color kGold = Hex(0xFFC93C);
inline constexpr Color kPine = Hex(0xF3CD96);
inline constexpr Color kOak = Hex(0xDDA266);
inline constexpr Color kBrown = Hex(0x8A5434);
inline constexpr Color kSkin = Hex(0xFFCFAE);
inline constexpr Color kBlush = Hex(0xFF7F86);
inline constexpr Color kHair = Hex(0x9A4F2A);

/// One of seven bright colours, going round for any index.
Color ToyColor(int index);

/// `amount` of the way to white.
Color Lighter(Color color, float amount = 0.3f);
/// A deeper shade that leans toward plum, as the shadows do, instead of toward grey.
Color Darker(Color color, float amount = 0.2f);

}  // namespace Hometide::Art
