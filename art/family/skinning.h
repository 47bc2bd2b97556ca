#pragma once

#include <functional>
#include <initializer_list>

#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// Where a bone takes over from the ones before it in a chain: between two values of some measure, such as
/// the height along a limb.
struct Handover {
  template <class BoneId>
  Handover(BoneId bone, float from, float to) : bone(static_cast<uint8_t>(bone)), from(from), to(to) {}

  uint8_t bone;
  float from, to;
};

/// The weights at `measure` along a chain of up to four bones.
template <class BoneId>
BoneWeights ChainWeights(float measure, BoneId first, std::initializer_list<Handover> rest = {}) {
  BoneWeights chain;
  chain.bones[0] = static_cast<uint8_t>(first);
  size_t link = 0;
  for (const Handover& handover : rest) {
    const float taken = chain.weights[link] * SmoothStep(handover.from, handover.to, measure);
    chain.weights[link++] -= taken;
    chain.bones.at(link) = handover.bone;
    chain.weights[link] = taken;
  }
  return chain;
}

using Weigher = std::function<BoneWeights(Vec3 position)>;

inline MeshData Skinned(MeshData mesh, const Weigher& weigh) {
  mesh.skin.clear();
  for (const Vertex& vertex : mesh.vertices) mesh.skin.push_back(weigh(vertex.position));
  return mesh;
}

}  // namespace Hometide::Art
