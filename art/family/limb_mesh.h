#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// A level slice through an upright limb.
struct Ring {
  float y;
  float radius;
  Color color;
  float occlusion = 1;
};

/// An open tube through the rings, given from the top down. Unlike a baked shape it has its vertices just
/// where they are asked for, so a joint can have enough to bend and a shin very few.
MeshData LimbMesh(float x, const std::vector<Ring>& rings, int sides);

}  // namespace Hometide::Art
