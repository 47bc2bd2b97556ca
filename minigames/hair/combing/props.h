#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/mesh.h"
#include "minigames/hair/combing/levels.h"

namespace Hometide::HairCombingGame {

/// A comb that strokes down the hair in front of its parent, which is at `height` and faces the head. Its
/// handle points along x to the side `side`.
ClipPlayer& AddComb(Object& parent, const LevelData& level, float height, float side);

/// The level's hair as a mesh. Each blend shape tangles one sector, in order of rising scalp angle.
MeshRef TangledHairMesh(const LevelData& level, int sectors);

}  // namespace Hometide::HairCombingGame
