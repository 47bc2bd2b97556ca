#pragma once

#include <vector>

#include "art/modelling/model.h"
#include "engine/render/mesh.h"

namespace Hometide::Art {

/// The parts of a model that are drawn alike, merged into one draw call.
struct Batch {
  MeshRef mesh;  ///< lazy, shared with every equal batch in use, and cached on disk
  MaterialRef material;
  bool castsShadows;
};

/// Bakes nothing yet. Solids come first, in the order in which their finishes first appear.
std::vector<Batch> ToBatches(const Model& model);

/// All of a model's solids as one lazy mesh without their pictures: for instancing and particles.
MeshRef ToMesh(const Model& model);

}  // namespace Hometide::Art
