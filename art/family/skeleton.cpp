/*
 * Holds the bone tree that the whole family shares and the measurements in which its members
 * differ. `RestPosition` combines the two: it turns a bone into a point using one person's
 * measurements, from which the bone objects are built. Since names and parents are the same for
 * all three, a clip finds its bones by name on any of them. Everything here is constant, so the
 * references and names handed out stay valid.
 */
#include "art/family/skeleton.h"

namespace Hometide::Art {
namespace {

struct BoneInfo {
  std::string_view name;
  Bone parent;
};

// Found by the value of `Bone`, so the rows must keep its order. The elbows and knees hang on the
// upper bone, beside the forearm or shin and not under it, so that they can take half of its turn.
constexpr BoneInfo kBones[kBoneCount] = {
    {"Hips", Bone::Hips},
    {"Spine", Bone::Hips},
    {"Chest", Bone::Spine},
    {"Head", Bone::Chest},
    {"LeftUpperArm", Bone::Chest},
    {"LeftForearm", Bone::LeftUpperArm},
    {"LeftHand", Bone::LeftForearm},
    {"LeftThigh", Bone::Hips},
    {"LeftShin", Bone::LeftThigh},
    {"LeftFoot", Bone::LeftShin},
    {"RightUpperArm", Bone::Chest},
    {"RightForearm", Bone::RightUpperArm},
    {"RightHand", Bone::RightForearm},
    {"RightThigh", Bone::Hips},
    {"RightShin", Bone::RightThigh},
    {"RightFoot", Bone::RightShin},
    {"LeftElbow", Bone::LeftUpperArm},
    {"LeftKnee", Bone::LeftThigh},
    {"RightElbow", Bone::RightUpperArm},
    {"RightKnee", Bone::RightThigh},
};

// clang-format off
constexpr Physique kGirl{
    .ankleY = 0.06f, .kneeY = 0.24f, .hipY = 0.43f, .waistY = 0.54f, .chestY = 0.64f, .shoulderY = 0.705f,
    .neckY = 0.81f, .headY = 0.985f, .headSize = 0.205f, .shoulderX = 0.122f, .hipX = 0.058f,
    .upperArm = 0.15f, .forearm = 0.14f, .hand = 0.12f, .foot = 0.16f,
    .neckRadius = 0.045f, .armRadius = 0.039f, .wristRadius = 0.027f, .thighRadius = 0.057f, .ankleRadius = 0.037f,
    .chestWidth = 0.12f, .waistWidth = 0.116f, .hipWidth = 0.124f, .depth = 0.84f};

// Heights have to rise from ankle to head, because radii and hems are interpolated between them.
// The head ends at about 1.68 m, against 1.19 m for the girl.
constexpr Physique kMother{
    .ankleY = 0.07f, .kneeY = 0.42f, .hipY = 0.76f, .waistY = 0.92f, .chestY = 1.06f, .shoulderY = 1.155f,
    .neckY = 1.29f, .headY = 1.48f, .headSize = 0.2f, .shoulderX = 0.158f, .hipX = 0.078f,
    .upperArm = 0.235f, .forearm = 0.215f, .hand = 0.145f, .foot = 0.2f,
    .neckRadius = 0.047f, .armRadius = 0.045f, .wristRadius = 0.03f, .thighRadius = 0.08f, .ankleRadius = 0.038f,
    .chestWidth = 0.148f, .waistWidth = 0.118f, .hipWidth = 0.165f, .depth = 0.76f};

// The legs nearly match the mother's, so the two fit the same seat: 0.332 m for him and 0.34 m for
// her.
constexpr Physique kFather{
    .ankleY = 0.08f, .kneeY = 0.42f, .hipY = 0.75f, .waistY = 0.86f, .chestY = 1.08f, .shoulderY = 1.185f,
    .neckY = 1.33f, .headY = 1.535f, .headSize = 0.205f, .shoulderX = 0.212f, .hipX = 0.09f,
    .upperArm = 0.25f, .forearm = 0.23f, .hand = 0.18f, .foot = 0.26f,
    .neckRadius = 0.07f, .armRadius = 0.06f, .wristRadius = 0.04f, .thighRadius = 0.088f, .ankleRadius = 0.05f,
    .chestWidth = 0.2f, .waistWidth = 0.178f, .hipWidth = 0.184f, .depth = 0.74f};
// clang-format on

}  // namespace

// Together with `LegOf` this lets code loop over the sides and be written once. The order is that
// of the fields, from the shoulder down.
ArmBones ArmOf(Side side) {
  if (side == Side::Left) return {Bone::LeftUpperArm, Bone::LeftElbow, Bone::LeftForearm, Bone::LeftHand};
  return {Bone::RightUpperArm, Bone::RightElbow, Bone::RightForearm, Bone::RightHand};
}

LegBones LegOf(Side side) {
  if (side == Side::Left) return {Bone::LeftThigh, Bone::LeftKnee, Bone::LeftShin, Bone::LeftFoot};
  return {Bone::RightThigh, Bone::RightKnee, Bone::RightShin, Bone::RightFoot};
}

std::string_view NameOf(Bone bone) { return kBones[static_cast<int>(bone)].name; }

Bone ParentOf(Bone bone) { return kBones[static_cast<int>(bone)].parent; }

// Limbs are tried first, side by side; what is left is the trunk. Arms are measured down from the
// shoulder by their lengths, legs by heights: the girl's hand is at 0.705 - 0.29 = 0.415 m. An
// elbow and its forearm share one point, as do a knee and its shin.
Vec3 Physique::RestPosition(Bone bone) const {
  for (const Side side : {Side::Left, Side::Right}) {
    const ArmBones arm = ArmOf(side);
    const float armX = SignOf(side) * shoulderX;
    if (bone == arm.upperArm) return {armX, shoulderY, 0};
    if (bone == arm.elbow || bone == arm.forearm) return {armX, shoulderY - upperArm, 0};
    if (bone == arm.hand) return {armX, shoulderY - ArmReach(), 0};

    const LegBones leg = LegOf(side);
    const float legX = SignOf(side) * hipX;
    if (bone == leg.thigh) return {legX, hipY, 0};
    if (bone == leg.knee || bone == leg.shin) return {legX, kneeY, 0};
    if (bone == leg.foot) return {legX, ankleY, 0};
  }
  // Indexed by the bone itself, which works because hips, spine, chest and head are the first four
  // values of `Bone`.
  const float trunkHeights[] = {hipY, waistY, chestY, neckY};
  return {0, trunkHeights[static_cast<int>(bone)], 0};
}

const Physique& PhysiqueOf(Who who) {
  if (who == Who::Girl) return kGirl;
  return who == Who::Mother ? kMother : kFather;
}

}  // namespace Hometide::Art
