#pragma once

#include "art/modelling/content_hash.h"
#include "art/modelling/shared_by_content.h"
#include "engine/render/mesh.h"

namespace Hometide::Art {

/// A lazy mesh that is shared by everybody who asks for the same `part` with the same `keys`.
template <class... Keys>
MeshRef SharedMesh(std::string_view part, std::function<MeshData()> producer,
                   std::vector<std::string> blendShapes, const Keys&... keys) {
  return SharedByContent<Mesh>(ContentHash().AddText(part).Add(keys...).Value(),
                               [&] { return Mesh::CreateLazy(std::move(producer), std::move(blendShapes)); });
}

}  // namespace Hometide::Art
