#pragma once

#include "art/family/look.h"

namespace Hometide::Art {

enum class Sleeves { Puffed, Short, Long };
enum class Legwear { Skirt, Shorts, Trousers };
enum class Collar { Round, Pointed, Crew };
enum class Motif { None, Stripes, Dots, Star, Heart };

struct Outfit {
  Color top;
  Color bottom;
  Color trim;    ///< Collar, cuffs, stripes and dots.
  Color accent;  ///< Buttons, badge, tie and a dress's belt.
  Color shoes;
  Sleeves sleeves = Sleeves::Short;
  Legwear legwear = Legwear::Trousers;
  Collar collar = Collar::Crew;
  Motif motif = Motif::None;
  bool buttons = false;
  bool belt = false;
  bool bib = false;  ///< With straps, in the colour of the bottom: dungarees or a pinafore.
  bool tie = false;
};

const Outfit& OutfitOf(const Look& look);

}  // namespace Hometide::Art
