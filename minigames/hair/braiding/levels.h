#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace Hometide::Braiding {

enum class BowtieShape { Bow, Butterfly, Flower, Heart, Star };

struct Strand {
  Color hair;  ///< What it shades into below the head.
  Color tie;   ///< Of its hair tie and its bowtie.
};

struct Level {
  int room = 0;
  int outfit = 0;
  Color mainHair;
  std::vector<Strand> strands;  ///< Two or three, from left to right.
  std::vector<BowtieShape> bowtieVariants;
  BowtieShape clip = BowtieShape::Flower;  ///< What she wears where the strands begin.
  float strandLength = 2.6f;  ///< From where a strand leaves her head to its tie, in scene units.
  /// The score to reach, when a longer braid than the strand count's usual one is wanted.
  std::optional<int> targetScore;
  /// Degrees the view comes round her to the right: from beside her shoulder she shows a cheek and an ear.
  float viewYaw = 0;
  /// Whether the plait starts high on the back of her head, at the crown, instead of at the nape.
  bool fromCrown = false;
  /// Units between the outer strand ends at the start, for two strands; three spread half as much again.
  float spread = 1;
  /// How far a strand end may be taken to either side of her middle, in units: a narrow reach asks for short,
  /// quick crossings close behind her back, a wide one for long sweeps past her shoulders.
  float reach = 1.1f;
};

const std::vector<Level>& Levels();

/// Throws an error that names what is wrong with the level.
void Validate(const Level& level);

}  // namespace Hometide::Braiding
