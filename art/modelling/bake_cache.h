#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/render/image.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// `$XDG_CACHE_HOME/hometide`, by default `~/.cache/hometide`. Empty if neither is known.
std::filesystem::path CacheFolder();

/// The mesh stored under `key` (a `ContentHash` of all that it depends on), or else what `bake` makes,
/// which is then stored. Vertices, triangles and skin weights are kept; blend shapes are not. A damaged
/// entry is baked again and a folder that cannot be written is ignored. Safe across threads and processes.
MeshData CachedBake(uint64_t key, const std::function<MeshData()>& bake);

/// The picture stored under `key`, or else what `render` makes, which is then stored; as `CachedBake`. The
/// pictures of one build of the program are kept apart from those of any other, since what draws them
/// (fonts, outlines, the picture library) is not in their keys.
Image CachedPicture(uint64_t key, const std::function<Image()>& render);

}  // namespace Hometide::Art
