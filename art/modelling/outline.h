#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide::Art {

/// A closed polygon in the x-y plane, wound either way. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

// All of these are centred on the origin.
Outline CircleOutline(float radius);
Outline EllipseOutline(Vec2 radii);
Outline RoundedRectOutline(Vec2 size, float round);
/// A regular polygon with a corner at the top.
Outline PolygonOutline(int corners, float radius);
Outline StarOutline(float radius, int points = 5, float innerRatio = 0.52f);
Outline HeartOutline(float width);
Outline FlowerOutline(float radius, int petals = 5);

/// The outline with its corners rounded. A right angle loses `round` of each edge and blunter corners
/// lose more, so a few points make a flowing curve.
Outline Rounded(const Outline& outline, float round);

/// The outline without points that repeat their neighbour.
Outline Distinct(const Outline& outline);
/// Signed distance from the outline: negative inside.
float OutlineDistance(const Outline& outline, Vec2 point);
/// Positive when the points run counter-clockwise.
float SignedArea(const Outline& outline);
/// Counter-clockwise triangles that fill a counter-clockwise outline, as indices into it.
std::vector<uint32_t> Triangulate(const Outline& outline);

}  // namespace Hometide::Art
