/*
 * Describes a hand pose as a unit direction for every finger segment, for a right hand and in hand
 * lengths. Form makes these directions from thumb tables and curl amounts, Joint adds them up into
 * positions, and Turn gives the rotation of each from the modelled form. Between blends those
 * turns, so segments keep their lengths on the way.
 */
#include "art/family/hand_form.h"

namespace Hometide::Art {
namespace {

using Segments = std::array<Vec3, kFingerSegments>;

struct FingerBuild {
  Vec3 root;
  float length;
  float splay;  // degrees toward the thumb when the hand is spread
};

constexpr FingerBuild kFingers[kFingerCount] = {{{-0.04f, -0.19f, 0.15f}, 0.45f, 0},
                                                {{0, -0.53f, 0.195f}, 0.39f, 14},
                                                {{0.01f, -0.55f, 0.063f}, 0.42f, 4},
                                                {{0, -0.54f, -0.068f}, 0.39f, -7},
                                                {{-0.015f, -0.5f, -0.195f}, 0.33f, -19}};
// The shares add up to 1, so the last joint is the fingertip.
constexpr float kSegmentShares[kFingerSegments] = {0.42f, 0.32f, 0.26f};
// Each angle counts from straight, not from the segment before: the bends between them are 66, 72
// and 54.
constexpr float kFullCurl[kFingerSegments] = {66, 138, 192};  // degrees from straight, in a fist

constexpr Segments kThumbOut{{{-0.25f, -0.45f, 0.85f}, {-0.2f, -0.55f, 0.8f}, {-0.15f, -0.55f, 0.8f}}};
constexpr Segments kThumbEasy{{{-0.45f, -0.55f, 0.7f}, {-0.4f, -0.8f, 0.45f}, {-0.35f, -0.9f, 0.25f}}};
constexpr Segments kThumbClosed{{{-0.6f, -0.45f, 0.65f}, {-0.7f, -0.68f, 0.2f}, {-0.45f, -0.85f, -0.25f}}};
constexpr Segments kThumbPinching{{{-0.55f, -0.7f, 0.45f}, {-0.5f, -0.87f, 0.05f}, {-0.3f, -0.93f, -0.15f}}};
constexpr Segments kThumbRaised{{{-0.5f, -0.35f, 0.8f}, {-0.65f, -0.45f, 0.6f}, {-0.7f, -0.55f, 0.42f}}};
constexpr Segments kThumbDown{{{-0.55f, -0.4f, 0.73f}, {-0.72f, -0.55f, 0.38f}, {-0.7f, -0.62f, -0.25f}}};

/// `curls` run from 0, straight, to 1, in a fist.
HandForm Form(const Segments& thumb, std::array<float, kFingerCount - 1> curls, float spread) {
  HandForm form;
  for (int segment = 0; segment < kFingerSegments; ++segment) {
    form.directions[0][segment] = Normalized(thumb[segment]);
    for (int finger = 1; finger < kFingerCount; ++finger) {
      // The thumb has no curl, hence the index shift. A curl of 0.5 turns the segments by 33, 69
      // and 96 degrees toward the palm, which is -x.
      const Quat turn = Euler(-kFingers[finger].splay * spread, 0, -kFullCurl[segment] * curls[finger - 1]);
      form.directions[finger][segment] = turn * kDown;
    }
  }
  return form;
}

}  // namespace

HandForm HandForm::Of(HandPose pose) {
  switch (pose) {
    case HandPose::Relaxed: return Form(kThumbEasy, {0.22f, 0.3f, 0.36f, 0.42f}, 0.3f);
    case HandPose::Open: return Form(kThumbOut, {0.02f, 0.02f, 0.04f, 0.05f}, 1);
    case HandPose::Grip: return Form(kThumbClosed, {0.92f, 0.96f, 0.98f, 1}, 0);
    case HandPose::Point: return Form(kThumbClosed, {0, 1.08f, 1.1f, 1.1f}, 0.2f);
    case HandPose::Pinch: return Form(kThumbPinching, {0.62f, 0.58f, 0.7f, 0.75f}, 0.2f);
    case HandPose::Hold: return Form(kThumbRaised, {0.5f, 0.55f, 0.58f, 0.6f}, 0.1f);
    // Differs from Hold in the thumb alone, so moving between the two leaves the fingers still.
    case HandPose::Press: return Form(kThumbDown, {0.5f, 0.55f, 0.58f, 0.6f}, 0.1f);
  }
  return Modelled();
}

HandForm HandForm::Modelled() { return Form(kThumbOut, {0.3f, 0.3f, 0.3f, 0.3f}, 1.2f); }

HandForm HandForm::Between(const HandForm& from, const HandForm& to, float t) {
  HandForm form;
  for (int finger = 0; finger < kFingerCount; ++finger) {
    for (int segment = 0; segment < kFingerSegments; ++segment) {
      // By way of the modelled form, so that a finger never takes the short way through the back of the hand.
      const Quat turn = Slerp(from.Turn(finger, segment), to.Turn(finger, segment), t);
      form.directions[finger][segment] = turn * Modelled().directions[finger][segment];
    }
  }
  return form;
}

// Joint 0 is the root and joint 3 the tip. A straight first finger after the thumb would end at y
// = -0.53 - 0.39 = -0.92.
Vec3 HandForm::Joint(int finger, int joint) const {
  Vec3 position = kFingers[finger].root;
  for (int segment = 0; segment < joint; ++segment) {
    position += directions[finger][segment] * kFingers[finger].length * kSegmentShares[segment];
  }
  return position;
}

// The shortest turn from the modelled direction. In a fist the last segment is at 192 degrees,
// over half a circle from straight, but the modelled form already has 57.6 of them; the remaining
// 134.4 go round by the palm.
Quat HandForm::Turn(int finger, int segment) const {
  static const HandForm modelled = Modelled();
  return FromToRotation(modelled.directions[finger][segment], directions[finger][segment]);
}

}  // namespace Hometide::Art
