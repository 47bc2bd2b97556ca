/*
 * Implements the easing, angle, vector and rotation helpers. `Normalized` turns a vector too short
 * to have a direction into exactly `kZero`, and the rotation builders test for that value or give
 * no rotation. Angle differences and Euler angles wrap through `Repeat`, and the stepping
 * functions return the target itself once it is in reach, so a caller can compare for arrival. No
 * state is kept here.
 */
#include "engine/core/math.h"

namespace Hometide {
namespace {

constexpr float kNoDirection = 1e-5f;

// Solves the spring exactly over `deltaTime` instead of integrating it, so large steps stay stable
// and two half steps match a whole one, but for rounding. At rest 1 away, with `smoothTime` and
// `deltaTime` 1, omega is 2 and decay 0.135, which leaves (1 + 2) * 0.135, about 0.41.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - to;
  const T drift = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - drift * omega) * decay;
  return to + (offset + drift) * decay;
}

// Crosses with an axis that is not nearly parallel, so the product cannot vanish.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance is relative to the larger value, but at least 1e-9, so that values near zero can
  // match.
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}

float Repeat(float value, float length) {
  // `Repeat(-30, 360)` is -30 + 360 = 330. The clamp catches rounding, which can still make the
  // result equal to `length`.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 3, a value of 4 has turned back to 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350, 340 becomes -20. A half
  // turn is always +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters when `maxStep` is negative: it prevents a division by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kNoDirection ? v / length : kZero;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

// `atan2` needs no unit vectors and stays precise near 0 and 180, where an arc cosine does not.
// Adding 0.0f turns a dot product of -0 into +0, so that a zero vector gives 0 and not 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadToDeg; }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 degrees) {
  // A product of rotations applies its right-hand factor first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  // Looking straight up or down, y and z turn about the same axis: y gets all of it.
  if (level < 1e-3f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

  // Without the threshold, a rounding error just below zero would read as nearly 360.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalized(Cross(up, z));
  // `forward` lies along `up`, which leaves the roll open.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  // For opposite directions the quaternion below shrinks to zero, so any perpendicular axis serves
  // for the half turn.
  if (Dot(a, b) < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // This is the half-angle quaternion before scaling: for a right angle, w is 1 and the axis part
  // has length 1, which normalises to 0.71 each. A zero vector gives no rotation.
  return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes, which are the columns, is the same as scaling before rotating.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Hometide
