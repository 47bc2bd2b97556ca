#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"
#include "hair/styling/haircut.h"

// Hair for a device that cannot simulate strands: the locks of the same haircuts, as plump meshes.
namespace Hometide::Hair {

std::vector<Lock> MeshLocksOf(const Haircut& cut);

/// A white, flattened tube along the points that lies on the head and ends in a soft point.
MeshData LockMesh(std::span<const Vec3> points);
MeshData LocksMesh(std::span<const Lock> locks);

MaterialRef MeshHairMaterial(Color color, TextureRef texture = nullptr);

}  // namespace Hometide::Hair
