#pragma once

#include "art/family/look.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// A body is a mesh for each of these, which bake side by side.
enum class BodyPart { Skin, Top, Trimmings, Bottom, Shoes };

/// The blend shape of the bottom that lays a skirt on the lap.
inline constexpr const char* kSeatedShape = "Seated";

/// In metres and at rest, skinned to the bones in the order of `Bone`. Head and hands are apart.
MeshData BodyMesh(const Look& look, BodyPart part);

}  // namespace Hometide::Art
