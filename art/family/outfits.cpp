/*
 * Holds the fixed wardrobe, a table with a row for each person and `kOutfitCount` outfits in each
 * row, and picks an outfit from it for a `Look`. Fields that an entry leaves out take the defaults
 * of `Outfit`, so a change to those defaults alters many outfits here. A row with too few entries
 * would still compile, and its last outfits would be made of defaults alone.
 */
#include "art/family/outfits.h"

#include "art/palette.h"

namespace Hometide::Art {
namespace {

// Cloth colours that the wardrobe needs beside the shared palette. Denim is the bottom of one
// outfit for each person, so a change here shows on all three.
constexpr Color kDenim = Hex(0x5289DB);
constexpr Color kKhaki = Hex(0xE3BC84);
constexpr Color kCoral = Hex(0xFF8570);

// clang-format off
constexpr Outfit kWardrobe[][kOutfitCount] = {
    // The girl
    {{.top = kPink, .bottom = kPink, .trim = kWhite, .accent = kGold, .shoes = kRed,
      .sleeves = Sleeves::Puffed, .legwear = Legwear::Skirt, .collar = Collar::Round, .buttons = true},
     {.top = kYellow, .bottom = kDenim, .trim = kWhite, .accent = kRed, .shoes = kPink,
      .legwear = Legwear::Shorts, .bib = true},
     {.top = kViolet, .bottom = kTeal, .trim = kWhite, .accent = kYellow, .shoes = kYellow,
      .sleeves = Sleeves::Long, .legwear = Legwear::Skirt, .motif = Motif::Star},
     {.top = kBlue, .bottom = kBlue, .trim = kWhite, .accent = kPink, .shoes = kPink,
      .sleeves = Sleeves::Puffed, .legwear = Legwear::Skirt, .collar = Collar::Round, .motif = Motif::Dots, .belt = true},
     {.top = kRed, .bottom = kNavy, .trim = kWhite, .accent = kYellow, .shoes = kYellow,
      .legwear = Legwear::Shorts, .motif = Motif::Stripes}},
    // The mother
    {{.top = kViolet, .bottom = kViolet, .trim = kWhite, .accent = kYellow, .shoes = kYellow,
      .sleeves = Sleeves::Puffed, .legwear = Legwear::Skirt, .collar = Collar::Round, .buttons = true, .belt = true},
     {.top = kCoral, .bottom = kDenim, .trim = kWhite, .accent = kWhite, .shoes = kRed,
      .sleeves = Sleeves::Puffed, .collar = Collar::Pointed, .buttons = true, .belt = true},
     {.top = kCream, .bottom = kTeal, .trim = kWhite, .accent = kPink, .shoes = kPink,
      .sleeves = Sleeves::Puffed, .legwear = Legwear::Skirt, .collar = Collar::Round, .bib = true},
     {.top = kYellow, .bottom = kNavy, .trim = kWhite, .accent = kPink, .shoes = kPink,
      .sleeves = Sleeves::Long, .motif = Motif::Heart},
     {.top = kRed, .bottom = kRed, .trim = kWhite, .accent = kWhite, .shoes = kNavy,
      .legwear = Legwear::Skirt, .motif = Motif::Dots, .belt = true}},
    // The father
    {{.top = kBlue, .bottom = kNavy, .trim = kWhite, .accent = kWhite, .shoes = kBrown,
      .collar = Collar::Pointed, .buttons = true, .belt = true},
     {.top = kGreen, .bottom = kKhaki, .trim = kCream, .accent = kYellow, .shoes = kBrown,
      .sleeves = Sleeves::Long, .motif = Motif::Stripes},
     {.top = kOrange, .bottom = kNavy, .trim = kWhite, .accent = kWhite, .shoes = kBlue,
      .legwear = Legwear::Shorts, .motif = Motif::Star},
     {.top = kSky, .bottom = kSlate, .trim = kWhite, .accent = kRed, .shoes = kInk,
      .sleeves = Sleeves::Long, .collar = Collar::Pointed, .belt = true, .tie = true},
     {.top = kRed, .bottom = kDenim, .trim = kCream, .accent = kYellow, .shoes = kOak,
      .collar = Collar::Pointed, .bib = true}},
};
// clang-format on

}  // namespace

// The row is the number of `Who`, so the table's rows must stay in the order of that enum. The
// reference is into a constant table and stays valid after `look` is gone.
const Outfit& OutfitOf(const Look& look) {
  // In C++ the remainder of a negative number is negative or zero, so the count is added and the
  // remainder taken again: 7 gives 2, and -1 gives -1, then 4. Any outfit number thus lands from 0
  // to 4.
  return kWardrobe[static_cast<int>(look.who)][(look.outfit % kOutfitCount + kOutfitCount) % kOutfitCount];
}

}  // namespace Hometide::Art
