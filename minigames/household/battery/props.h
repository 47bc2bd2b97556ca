#pragma once

#include "art/art.h"

// See levels.h for the axes.
namespace Hometide::Battery {

inline constexpr float kFace = -0.14f;  ///< The z of a casing's upper face.
inline constexpr float kCellRadius = 0.046f;
inline constexpr float kCellPitch = 0.105f;  ///< From one battery to the next.

/// A rounded block from the table up to the face.
Art::Shape Slab(Vec2 center, Vec2 size, float round, Color color);
/// These two lie on the face, or on `layer` others of their kind.
Art::Shape Plate(Vec2 center, Vec2 size, Color color, int layer = 0);
Art::Shape Disc(Vec2 center, float radius, Color color, int layer = 0);

Vec2 BaySize(int batteries);
/// The casing with its compartment cut out, and the contacts in it.
Art::Model WithBay(Art::Shape casing, Vec2 bay, int batteries);
/// Hinged at its origin, on its left side.
Art::Model Lid(int batteries, Color color);
/// Turns about its origin, and points left when it is closed.
Art::Model Latch();
/// Lies along x.
Art::Model Cell(bool charged);
/// Holds three batteries.
Art::Model Tray(Color color, const std::string& emoji);

/// Stands upright, in the scene's axes rather than a device's.
Art::Model Toolbox(Color color);

Art::Artwork Dial();
Art::Model Bell();
Art::Model Speaker();
Art::Model Knob(Color color);
Art::Model Tyre();
Art::Model Hubcap();

}  // namespace Hometide::Battery
