#pragma once

#include "art/modelling/artwork.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/tool_walker.h"
#include "minigames/hair/painting/levels.h"
#include "minigames/hair/painting/paint_tool.h"

namespace Hometide::HairPaintingGame {

// The tools lean to the side `side` along x, so that they do not hide what they paint.
PaintTool& AddSprayCan(Object& parent, float side = 1);
/// With a `sweep` it strokes that far down and its bristles are the painting point; otherwise it dabs.
PaintTool& AddBrush(Object& parent, float side = 1, float sweep = 0);

/// Each level gives her another toy to hold on her lap while she waits, in both hands.
void AddLapToy(Hair::Salon& salon, int index);

/// The back of her head in the level's colours.
/// The style to copy. With `marked`, each band carries the mark of its pot in the palette. A `rise` bends the
/// top of the last band as the line round her head rises, seen from behind.
Art::Artwork ReferencePicture(const FullLevel& level, bool marked = true, const Hair::Rise& rise = {});

/// The outline of the mark of a paint, as an SVG path in a box of 100: a star, a heart and a drop.
std::string PaintMarkPath(int index);

}  // namespace Hometide::HairPaintingGame
