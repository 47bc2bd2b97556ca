#include "engine/animation/ik.h"

namespace Hometide {
namespace {

constexpr float kTiny = 1e-5f;

/// Turns a bone in the world so that what lay in one direction from it lies in the other.
void Swing(Object& bone, Vec3 from, Vec3 to) { bone.SetRotation(FromToRotation(from, to) * bone.Rotation()); }

/// The unit vector at right angles to `axis` that lies nearest to `hint`; any, if they are parallel.
Vec3 Sideways(Vec3 axis, Vec3 hint) {
  const Vec3 side = Normalized(ProjectOnPlane(hint, axis));
  return side != kZero ? side : FromToRotation(kForward, axis) * kDown;
}

void Bend(Object& upper, Object& lower, const Object& end, Vec3 goal, Vec3 bendHint, float hintWeight) {
  const Vec3 shoulder = upper.Position();
  const Vec3 upperArm = lower.Position() - shoulder;
  const Vec3 wholeArm = end.Position() - shoulder;
  const float upperLength = Length(upperArm);
  const float lowerLength = Distance(lower.Position(), end.Position());
  const Vec3 axis = Normalized(goal - shoulder);
  if (upperLength < kTiny || lowerLength < kTiny || axis == kZero) return;

  // The law of cosines puts the elbow on a circle round the axis; the hint picks the point on it. At low
  // weights that stays near the animated elbow, so that the arm does not jump as IK sets in.
  const float reach =
      Clamp(Distance(shoulder, goal), std::abs(upperLength - lowerLength) + kTiny, upperLength + lowerLength);
  const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
  const float out = std::sqrt(std::max(upperLength * upperLength - along * along, 0.f));
  const Vec3 animatedSide = Normalized(ProjectOnPlane(upperArm, wholeArm));
  const Vec3 side = Sideways(axis, Lerp(animatedSide, Sideways(axis, bendHint), hintWeight));

  Swing(upper, upperArm, axis * along + side * out);
  Swing(lower, end.Position() - lower.Position(), shoulder + axis * reach - lower.Position());
}

}  // namespace

void TwoBoneIk::Solve(const Object& root) const {
  if (!upper || !lower || !end) return;
  if (positionWeight > 0) {
    const Vec3 hint = pole ? *pole - upper->Position() : root.TransformDirection(bendDirection);
    Bend(*upper, *lower, *end, Lerp(end->Position(), position, positionWeight), hint, positionWeight);
  }
  if (rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), rotation * endOffset, rotationWeight));
}

void LookAtIk::Solve() const {
  if (weight <= 0) return;
  // Every bone gets its full turn first and the weight comes after, or each would make up for the one before.
  std::vector<std::pair<Object*, Quat>> animated;
  for (const Bone& bone : bones) {
    if (!bone.object) continue;
    Object& object = *bone.object;
    animated.emplace_back(&object, object.LocalRotation());
    const Vec3 toTarget = Normalized(object.InverseTransformDirection(position - object.Position()));
    if (toTarget == kZero) continue;
    // As a turn to the side and a nod, which keeps a head level where the shortest arc would tilt it.
    const Quat turn = LookRotation(toTarget) * Inverse(LookRotation(bone.forward));
    object.SetLocalRotation(object.LocalRotation() *
                            RotateTowards(kNoRotation, Slerp(kNoRotation, turn, bone.share), bone.maxAngle));
  }
  for (const auto& [object, rotation] : animated) {
    object->SetLocalRotation(Slerp(rotation, object->LocalRotation(), weight));
  }
}

}  // namespace Hometide
