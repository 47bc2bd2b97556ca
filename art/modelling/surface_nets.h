#pragma once

#include "art/modelling/field.h"
#include "art/modelling/geometry.h"

namespace Hometide::Art {

/// The field's surface as a dense, closed mesh with one vertex in each cell that it crosses. Only the
/// positions are filled in.
Geometry SurfaceNets(const Field& field, float cell);

/// Colours the vertices and cuts the triangles along the borders between colours, so that each side has
/// vertices of its own. Simplifying keeps such seams, and so the borders stay crisp.
/// Returns the points along the borders.
std::vector<Vec3> SplitByColor(Geometry& geometry, const Field& field);

/// Simplifying minds the surface more than the lines on it, and leaves them angular. This bends them back
/// through the points that they had.
void RestoreBorders(Geometry& geometry, const std::vector<Vec3>& borderPoints, float tolerance);

}  // namespace Hometide::Art
