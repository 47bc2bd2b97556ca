#pragma once

#include "art/art.h"
#include "minigames/arcade/shaving/levels.h"

// In head units.
namespace Hometide::ShavingGame {

/// The cutting edge is at the origin and faces +z; the handle hangs down toward the camera.
Art::Model ToolModel(Tool tool, Color color);
const char* NameOf(Tool tool);

/// A white lock of hair. It is rooted at the origin of a skin that faces +z, and hangs down.
Art::Model Tuft();

/// The father's portrait, with a beard of a lock at each of these points of the face.
Art::Artwork StylePortrait(const std::vector<Vec2>& locks, Color hair, Art::HairStyle style);

}  // namespace Hometide::ShavingGame
