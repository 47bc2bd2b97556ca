#pragma once

#include "engine/canvas/sprite.h"

#include <optional>

#include "art/modelling/model.h"
#include "minigames/hair/bead_sorting/levels.h"

namespace Hometide::BeadSortingGame {

// The bowl's floor is at y 0.
inline constexpr float kBowlRadius = 1;
inline constexpr float kTableY = -0.1f;
inline constexpr float kRimHeight = 0.27f;
inline constexpr float kDividerHeight = 0.2f;
inline constexpr float kDividerWidth = 0.07f;
inline constexpr float kBeadRadius = 0.078f;
inline constexpr float kTubeRadius = 0.24f;
inline constexpr float kTubeMouth = 0.46f;
inline constexpr float kTubeTop = 1.16f;

/// The level direction at this many degrees from +x toward +z.
Vec3 Heading(float degrees);

/// The first sector starts at `turn` degrees. Each floor wears the mark of its beads.
Art::Model Bowl(const std::vector<Color>& colors, float turn = 0);
/// White, for tinting.
Art::Model BeadModel(BeadKind kind);
/// The pattern that beads of this colour carry under their tint, for those who do not tell colours apart;
/// none for plain.
std::optional<Art::Artwork> BeadMark(int colorIndex, Color mark = Hex(0x8C86A8));
/// The bead mark as a picture for a round pot of that colour to wear; a sprite with no texture for plain.
Sprite PaletteMark(int colorIndex);
/// The vacuum's parts that take the active colour, in white, and the rest of it.
Art::Model TubeTrim();
Art::Model TubeBody();
/// A string of beads, lying on the table.
Art::Model Bracelet(const std::vector<Color>& colors, float radius);

}  // namespace Hometide::BeadSortingGame
