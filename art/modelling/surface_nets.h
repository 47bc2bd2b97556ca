#pragma once

#include "art/modelling/field.h"
#include "art/modelling/geometry.h"

namespace Hometide::Art {

/// The field's surface as a dense, closed mesh with one vertex in each cell that it crosses. Only the
/// positions are filled in.
Geometry SurfaceNets(const Field& field, float cell);

/// Colours the vertices and cuts the triangles along the borders between colours, so that each side has
/// vertices of its own. Simplifying keeps such seams, and so the borders stay crisp.
void SplitByColor(Geometry& geometry, const Field& field);

}  // namespace Hometide::Art
