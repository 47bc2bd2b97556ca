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

/// Where a face is seen from: ahead, turned well round toward the person's own right or left, or from that
/// side.
enum class FaceView { Front, TurnedRight, Right, TurnedLeft, Left };

/// The angle round from ahead, toward the person's right, from which the view's face is drawn.
float YawOf(FaceView view);

/// Eyes, brows, mouth and blush as patches on the head, back to front, in head units. A face seen from a
/// side is drawn in profile: the near eye alone, set back from the face's edge as seen from there, and half
/// a mouth at that edge. Every view has the blend shapes of `FaceShape`.
MeshData FaceMesh(const Look& look, FaceView view = FaceView::Front);

}  // namespace Hometide::Art
