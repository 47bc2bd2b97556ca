#pragma once

#include <string>

#include "art/art.h"

// See furniture.h for units and origins.
namespace Hometide::Art::Props {

/// Sitting, 0.3 x 0.36.
Model Teddy(Color fur = kOak, Color bow = kRed);
/// 0.24 across, with a band and a star.
Model Ball(Color color = kRed);
/// A 0.1 cube with a letter on its front and top.
Model ToyBlock(Color color = kBlue, std::string letter = "A");
/// Rings on a peg, 0.18 x 0.24.
Model StackingRings();
/// A rubber duck, 0.14 x 0.12, looking to -x.
Model Duck();
/// 0.2 x 0.32.
Model Rocket(Color color = kRed);
/// 0.18 long, lying flat, pointing to +z.
Model Pencil(Color color = kYellow);
/// 0.1 long, likewise.
Model Crayon(Color color = kRed);
/// 0.06 x 0.016 x 0.035.
Model Eraser();
/// 0.24 x 0.005 x 0.04.
Model Ruler(Color color = kYellow);

}  // namespace Hometide::Art::Props
