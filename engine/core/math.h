#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Euler angles apply z, then x, then y.
namespace Hometide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// The `Lerp` family clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }

inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// 0 at `low`, 1 at `high`, and level at both.
constexpr float SmoothStep(float low, float high, float value) {
  const float t = InverseLerp(low, high, value);
  return t * t * (3 - 2 * t);
}

bool Approximately(float a, float b);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring that arrives in about `smoothTime`; the caller keeps `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }

inline float Length(Vec3 v) { return glm::length(v); }

inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }

constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }

constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat Euler(Vec3 degrees);

inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Takes the shorter way round, with `t` clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace Hometide
