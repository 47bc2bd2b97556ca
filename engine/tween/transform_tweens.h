#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Tweens of an object's transform. The object is their owner, given as a reference, a pointer or a handle.
// They work in world space unless their name says local.
namespace Hometide {

Tween TweenMove(Handle<Object> target, Vec3 to, float seconds);
Tween TweenLocalMove(Handle<Object> target, Vec3 to, float seconds);

// Each of these leaves the other two axes free.
Tween TweenMoveX(Handle<Object> target, float to, float seconds);
Tween TweenMoveY(Handle<Object> target, float to, float seconds);
Tween TweenMoveZ(Handle<Object> target, float to, float seconds);
Tween TweenLocalMoveX(Handle<Object> target, float to, float seconds);
Tween TweenLocalMoveY(Handle<Object> target, float to, float seconds);
Tween TweenLocalMoveZ(Handle<Object> target, float to, float seconds);

enum class RotateMode {
  Shortest,
  /// Each Euler angle runs from its present value, taken in -180..180, to the one given, through however many
  /// turns. A relative tween always turns by the whole of its angles.
  Beyond360,
};

Tween TweenRotate(Handle<Object> target, Vec3 euler, float seconds, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Handle<Object> target, Vec3 euler, float seconds,
                       RotateMode mode = RotateMode::Shortest);
Tween TweenRotate(Handle<Object> target, Quat to, float seconds);
Tween TweenLocalRotate(Handle<Object> target, Quat to, float seconds);

/// Moves and turns the target to where `pose` stands now.
Tween TweenPose(Handle<Object> target, const Object& pose, float seconds);

Tween TweenScale(Handle<Object> target, Vec3 to, float seconds);
Tween TweenScale(Handle<Object> target, float to, float seconds);

/// Hops there in parabolas that rise `height` above the straight way. Its default ease is linear.
Tween TweenJump(Handle<Object> target, Vec3 to, float height, float seconds, int jumps = 1);
Tween TweenLocalJump(Handle<Object> target, Vec3 to, float height, float seconds, int jumps = 1);

struct PathOptions {
  bool smooth = false;     ///< A Catmull-Rom curve in place of straight lines.
  bool closed = false;     ///< Ends back at the start.
  bool lookAhead = false;  ///< Turns the target's forward axis along the way.
};

/// From the present position through the waypoints. Progress is distance along the path.
Tween TweenPath(Handle<Object> target, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});
Tween TweenLocalPath(Handle<Object> target, std::vector<Vec3> waypoints, float seconds,
                     PathOptions options = {});

// A punch swings out by `punch`, then to and fro ever less, and ends where it began. `vibrato` is swings per
// second; `elasticity` is how far they go to the other side, from 0 to 1. Punches and shakes are local.
Tween TweenPunchPosition(Handle<Object> target, Vec3 punch, float seconds, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchRotation(Handle<Object> target, Vec3 punch, float seconds, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchScale(Handle<Object> target, Vec3 punch, float seconds, int vibrato = 10,
                      float elasticity = 1);

// A shake fades out like a punch, but each swing strays up to `randomness` degrees from straight back.
// `strength` is the reach on each axis.
Tween TweenShakePosition(Handle<Object> target, Vec3 strength, float seconds, int vibrato = 10,
                         float randomness = 90);
Tween TweenShakeRotation(Handle<Object> target, Vec3 strength, float seconds, int vibrato = 10,
                         float randomness = 90);
Tween TweenShakeScale(Handle<Object> target, Vec3 strength, float seconds, int vibrato = 10,
                      float randomness = 90);

/// A punch's swing over the time from 0 to 1. As the ease of any tween, it makes a punch of that tween.
Curve PunchCurve(float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace Hometide
