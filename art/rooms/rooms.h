#pragma once

#include "art/art.h"
#include "art/props/decor.h"

// Backdrops for games, as models: `Place("Room", Kitchen(level))`, moved and scaled at will. They are in
// metres with the floor at y 0. Any `variant` will do; five of them differ.
namespace Hometide::Art {

inline constexpr int kRoomVariants = 5;
/// The back wall's face. Furniture stands within 0.8 of it, and all that is nearer the camera is free.
inline constexpr float kWallZ = 2;
/// Shows a room with a person standing at the origin.
inline constexpr View kRoomView{.lookAt = {0, 1.15f, 0}, .width = 2.5f, .pitch = 14};
/// Shows a table top, whose free middle is 0.9 wide and 1.15 deep.
inline constexpr View kTableView{.width = 1, .pitch = 72};

/// Colours that go together; a game can dress its own furniture in its room's.
struct Theme {
  Color wall;
  Color floor;      ///< a wood
  Color furniture;  ///< a mid tone that stands off the wall
  Color accent;     ///< saturated
};

const Theme& RoomTheme(int variant);

/// A wall and a floor, 16 wide, with a skirting board. The wall is 9 high and the floor reaches z -10.
Model RoomShell(const Print& wallpaper, const Print& flooring);
/// Wallpaper and floorboards with nothing on them.
Model EmptyRoom(int variant = 0);

/// For kitchens and cafés that a game builds itself: five patterns of tiles or paper in shades of `wall`, and
/// five floors in a theme's colours, so that each variant differs in more than its colours.
Print KitchenWall(Color wall, int pattern);
/// The papers of the rooms: five patterns in shades of a variant's wall colour.
Print Wallpaper(int variant, int pattern);
Print KitchenFloor(const Theme& theme, int pattern);

Model Kitchen(int variant = 0);
/// At night its window shows the dark garden.
Model Kitchen(int variant, Props::Hour hour);
Model ChildRoom(int variant = 0);
Model Bathroom(int variant = 0);
Model LivingRoom(int variant = 0);
/// At night its window over the sofa shows the dark garden, and its lamps are lit.
Model LivingRoom(int variant, Props::Hour hour);
/// A mirror with lights, over a dressing table.
Model HairCorner(int variant = 0);
/// At night a window over the table, ringed by the lights, shows the dark garden in place of the mirror.
Model HairCorner(int variant, Props::Hour hour);
/// A lawn with a fence at z 3, trees and clouds; the stage's sky shows behind it.
Model Garden(int variant = 0);
/// Paving 3.2 wide that leads to a garage at z 4, between lawns.
Model Driveway(int variant = 0);
/// The same house and garden with the lawn running up to the house, for a game that brings its own ground.
Model FrontYard(int variant = 0);
/// Sand that runs down to the sea at z 4, with palms, a parasol and a sandcastle.
Model Beach(int variant = 0);
/// An open lawn with a path along z 3, a pond, a bench and a lamp, and trees beyond.
Model Park(int variant = 0);
/// The garden under snow: a white lawn, firs and a snowman by the fence at z 3.
Model SnowyGarden(int variant = 0);
/// A park's lawn with a low hedge at z 3 in place of a fence, a pond with reeds beyond it to the left, round
/// trees and clouds.
Model PondPark(int variant = 0);

enum class TableKind { Wood, Gingham, Desk, PlayMat };

/// An endless surface at y 0.
Model BareTableTop(TableKind kind, int variant = 0);
/// The same with a few things beyond the far and near ends of a free area, `free` (x by z) about the origin.
/// They are scaled with its width.
Model TableTop(TableKind kind, int variant = 0, Vec2 free = {0.9f, 1.15f});

}  // namespace Hometide::Art
