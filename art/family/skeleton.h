#pragma once

#include <string_view>

#include "art/family/look.h"
#include "engine/core/math.h"

namespace Hometide::Art {

/// The skeleton that all three share, parents first. At rest no bone is turned: the person faces +z with
/// arms and legs straight down and the palms toward the thighs.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Head,
  LeftUpperArm,
  LeftForearm,
  LeftHand,
  LeftThigh,
  LeftShin,
  LeftFoot,
  RightUpperArm,
  RightForearm,
  RightHand,
  RightThigh,
  RightShin,
  RightFoot,
  // These turn half as far as their joint, which keeps it round when it bends.
  LeftElbow,
  LeftKnee,
  RightElbow,
  RightKnee,
};

inline constexpr int kBoneCount = static_cast<int>(Bone::RightKnee) + 1;

struct ArmBones {
  Bone upperArm, elbow, forearm, hand;
};

struct LegBones {
  Bone thigh, knee, shin, foot;
};

ArmBones ArmOf(Side side);
LegBones LegOf(Side side);
std::string_view NameOf(Bone bone);
/// The hips are their own parent.
Bone ParentOf(Bone bone);

/// A person's measurements in metres. Heights are above the soles, standing.
struct Physique {
  float ankleY, kneeY, hipY, waistY, chestY, shoulderY;
  float neckY;     ///< Where the head turns.
  float headY;     ///< The centre of the head.
  float headSize;  ///< About its radius: the unit that heads, faces and hair are modelled in.
  float shoulderX, hipX;
  float upperArm, forearm, hand, foot;  ///< Lengths.
  float neckRadius, armRadius, wristRadius, thighRadius, ankleRadius;
  float chestWidth, waistWidth, hipWidth;  ///< From the middle to one side.
  float depth;                             ///< The trunk's depth as a share of its width.

  /// From the shoulder to the wrist.
  float ArmReach() const { return upperArm + forearm; }

  /// The height of a seat on which the feet just reach the floor.
  float SeatHeight() const { return kneeY - thighRadius; }

  /// Where a bone is at rest, seen from between the feet.
  Vec3 RestPosition(Bone bone) const;
};

const Physique& PhysiqueOf(Who who);

}  // namespace Hometide::Art
