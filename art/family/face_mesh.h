#pragma once

#include <string>
#include <vector>

#include "art/family/look.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// The blend shapes of a face, by index. With all at zero the face wears a small closed smile. The two
/// gazes also take negative weights.
enum FaceShape {
  kFaceUpset,
  kFaceBlink,
  kFaceSurprise,
  kFaceSmile,
  kFaceGazeRight,
  kFaceGazeUp,
  kFaceShapeCount
};

std::vector<std::string> FaceShapeNames();

/// Eyes, brows, mouth and blush as patches on the head, back to front, in head units.
MeshData FaceMesh(const Look& look);

}  // namespace Hometide::Art
