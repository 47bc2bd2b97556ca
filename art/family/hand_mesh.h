#pragma once

#include "art/family/hand_form.h"
#include "art/family/look.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

// A hand's bones are the palm, the forearm, and then each finger's segments from root to tip.
inline constexpr int kPalmBone = 0;
inline constexpr int kForearmBone = 1;

constexpr int FingerBone(int finger, int segment) { return 2 + finger * kFingerSegments + segment; }

/// The name of a forearm's one blend shape, which brings the thumb down from `HandPose::Hold`.
inline constexpr const char* kPressShape = "Press";

/// A hand of length 1 that ends in a ball at the wrist.
MeshData HandMesh(Side side);
/// A finer hand on a sleeved arm, which runs up y far enough to leave the screen.
MeshData ForearmMesh(const Look& look, Side side);

}  // namespace Hometide::Art
