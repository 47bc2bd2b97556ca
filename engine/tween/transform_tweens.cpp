/*
 * Builds tweens that move, turn, scale, hop, follow paths, punch and shake an object. The public
 * functions mainly pick a part of the transform, in world or local space, and pass it to a shared
 * builder. The start value is read when the tween begins, not when it is made, so a delayed tween
 * goes on from wherever the object is by then. Punches and shakes are fixed as curves when the
 * tween is made, and displace the value found at the start.
 */
#include "engine/tween/transform_tweens.h"

#include <array>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/spline/bezier_path.h"
#include "engine/tween/value_tweens.h"

namespace Hometide {
namespace {

/// One part of a transform, in one space.
template <class T>
struct Part {
  T (Object::*get)() const;
  Object& (Object::*set)(T);

  T Get(const Handle<Object>& target) const { return (*target.*get)(); }

  void Set(const Handle<Object>& target, T value) const { (*target.*set)(value); }
};

constexpr Part<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Part<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Part<Vec3> kLocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Part<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Part<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

Tween TweenVector(Handle<Object> target, Part<Vec3> part, Vec3 to, float seconds) {
  return TweenValue(
      target, [=] { return part.Get(target); }, to, seconds, [=](Vec3 value) { part.Set(target, value); });
}

Tween TweenAxis(Handle<Object> target, Part<Vec3> part, int axis, float to, float seconds) {
  // Reads the whole vector anew at each step and replaces one component, so tweens of x and y can
  // run on one object together without undoing each other.
  const auto set = [=](float value) {
    Vec3 vector = part.Get(target);
    vector[axis] = value;
    part.Set(target, vector);
  };
  return TweenValue(target, [=] { return part.Get(target)[axis]; }, to, seconds, set);
}

/// The shortest way round. Unlike `Slerp` it goes on beyond the ends, for eases that overshoot.
TweenMotion Turn(Handle<Object> target, Part<Quat> part, Quat to) {
  const Quat from = part.Get(target);
  return {[=](float progress) {
            // The end is set exactly as given, free of rounding. Normalizing keeps the result a
            // unit quaternion, also where `slerp` falls back to a straight blend for rotations
            // that are nearly the same.
            part.Set(target, progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress)));
          },
          Angle(from, to)};
}

Tween TweenQuat(Handle<Object> target, Part<Quat> part, Quat to, float seconds) {
  // A relative turn multiplies on the right, so it goes about the target's own axes as they stand
  // at the start.
  return StartTween(target, seconds,
                    [=](bool relative) { return Turn(target, part, relative ? part.Get(target) * to : to); });
}

Tween TweenEuler(Handle<Object> target, Part<Quat> part, Vec3 euler, float seconds, RotateMode mode) {
  return StartTween(target, seconds, [=](bool relative) {
    // A relative turn goes by its angles even in `Shortest`, since a quaternion could not tell 350
    // degrees from -10.
    if (mode == RotateMode::Shortest && !relative) return Turn(target, part, Euler(euler));
    Vec3 from = ToEuler(part.Get(target));
    // An angle of 350 counts as -10, so with `Beyond360` a target of 90 means a turn of 100
    // degrees, and a target of 450 one of 460.
    for (int axis = 0; axis < 3; ++axis) from[axis] = DeltaAngle(0, from[axis]);
    const Vec3 change = relative ? euler : euler - from;
    // Interpolates the angles and not the rotations, as whole turns would be lost in a quaternion.
    return TweenMotion{[=](float progress) { part.Set(target, Euler(from + change * progress)); },
                       Length(change)};
  });
}

Tween Jump(Handle<Object> target, Part<Vec3> part, Vec3 to, float height, float seconds, int jumps) {
  const auto begin = [=](bool relative) {
    const Vec3 from = part.Get(target);
    const Vec3 end = relative ? from + to : to;
    const auto show = [=](float progress) {
      // With 2 jumps, progress 0.25 gives 0.5, the top of the first hop, where the term below is 4
      // * height * 0.25 = height. At progress 1 the fraction is 0, so the last hop lands on the
      // end.
      const float hop = glm::fract(progress * static_cast<float>(jumps));
      part.Set(target, glm::mix(from, end, progress) + kUp * (4 * height * hop * (1 - hop)));
    };
    return TweenMotion{show, Distance(from, end)};
  };
  return StartTween(target, seconds, begin).SetEase(Ease::Linear);
}

Tween FollowPath(Handle<Object> target, Part<Vec3> position, Part<Quat> rotation, std::vector<Vec3> waypoints,
                 float seconds, PathOptions options) {
  return StartTween(target, seconds, [=, waypoints = std::move(waypoints)](bool relative) {
    std::vector<Vec3> points{position.Get(target)};
    for (const Vec3& waypoint : waypoints) {
      // Relative waypoints are offsets from the start, not from one another: from x = 1, offsets
      // of 1 and 2 lead to 2 and 3.
      const Vec3 point = relative ? points.front() + waypoint : waypoint;
      // A waypoint equal to the point before it, such as one where the target already stands,
      // would make a segment with no length and no direction.
      if (point != points.back()) points.push_back(point);
    }
    const BezierPath path =
        (options.smooth ? BezierPath::Smooth : BezierPath::Straight)(points, options.closed);
    const auto show = [=](float progress) {
      // Turns distance into the curve's own parameter, so that equal progress covers equal
      // distance. On a path of length 8, progress 0.25 is 2 along.
      const float t = path.ParameterAt(progress * path.Length());
      position.Set(target, path.Point(t));
      // A path without length, left when every waypoint was dropped, has no direction to look in.
      if (options.lookAhead && path.Length() > 0) rotation.Set(target, LookRotation(path.Tangent(t)));
    };
    return TweenMotion{show, path.Length()};
  });
}

/// An offset over the time from 0 to 1 that begins and ends at zero.
using Wobble = std::function<Vec3(float)>;

Vec3 Displaced(Vec3 rest, Vec3 offset) { return rest + offset; }

Quat Displaced(Quat rest, Vec3 offset) { return rest * Euler(offset); }

// Displaces the rest value anew each time and does not add to what the last frame left. So
// rounding cannot pile up, and a wobble that ends at zero gives back the rest value.
template <class T>
Tween TweenWobble(Handle<Object> target, Part<T> part, float seconds, Wobble wobble) {
  const auto begin = [=](bool) {
    const T rest = part.Get(target);
    return TweenMotion{[=](float progress) { part.Set(target, Displaced(rest, wobble(progress))); }};
  };
  return StartTween(target, seconds, begin).SetEase(Ease::Linear);
}

Wobble Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return
      [punch, swing = PunchCurve(seconds, vibrato, elasticity)](float time) { return punch * swing(time); };
}

/// Shakes are decoration, so they leave the game's random numbers alone.
struct ShakeRandom : RandomStream {};

Wobble Shake(Vec3 strength, float seconds, int vibrato, float randomness) {
  RandomStream& random = PerRun<ShakeRandom>();
  const Curve swings = PunchCurve(seconds, vibrato, 1);
  std::array<std::vector<Curve::Key>, 3> keys;
  Vec3 direction = random.OnUnitSphere();
  for (const Curve::Key& swing : swings.Keys()) {
    for (int axis = 0; axis < 3; ++axis) keys[axis].push_back({swing.time, swing.value * direction[axis]});
    // The swings change sign by themselves, so an unchanged direction goes straight back; this
    // tilts it by up to `randomness` degrees about a random axis. At 0 the whole shake stays on
    // one line.
    direction = AngleAxis(random.Range(-randomness, randomness), random.OnUnitSphere()) * direction;
  }
  // Takes the keys by reference, so it must be used up here; the returned function holds the three
  // curves themselves.
  const auto along = [&](int axis) { return Curve(keys[axis], Interpolation::Smooth); };
  return [strength, x = along(0), y = along(1), z = along(2)](float time) {
    return strength * Vec3(x(time), y(time), z(time));
  };
}

}  // namespace

Tween TweenMove(Handle<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, kPosition, to, seconds);
}

Tween TweenLocalMove(Handle<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, kLocalPosition, to, seconds);
}

Tween TweenMoveX(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kPosition, 0, to, seconds);
}

Tween TweenMoveY(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kPosition, 1, to, seconds);
}

Tween TweenMoveZ(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kPosition, 2, to, seconds);
}

Tween TweenLocalMoveX(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, 0, to, seconds);
}

Tween TweenLocalMoveY(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, 1, to, seconds);
}

Tween TweenLocalMoveZ(Handle<Object> target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, 2, to, seconds);
}

Tween TweenRotate(Handle<Object> target, Vec3 euler, float seconds, RotateMode mode) {
  return TweenEuler(target, kRotation, euler, seconds, mode);
}

Tween TweenLocalRotate(Handle<Object> target, Vec3 euler, float seconds, RotateMode mode) {
  return TweenEuler(target, kLocalRotation, euler, seconds, mode);
}

Tween TweenRotate(Handle<Object> target, Quat to, float seconds) {
  return TweenQuat(target, kRotation, to, seconds);
}

Tween TweenLocalRotate(Handle<Object> target, Quat to, float seconds) {
  return TweenQuat(target, kLocalRotation, to, seconds);
}

Tween TweenPose(Handle<Object> target, const Object& pose, float seconds) {
  // Copies the pose's place now, so `pose` may move or go away before the tween starts.
  return StartTween(target, seconds, [target, position = pose.Position(), rotation = pose.Rotation()](bool) {
    const Vec3 from = target->Position();
    // Made while the tween begins, so the start rotation is read then, as the position is.
    const auto show = [=, turn = Turn(target, kRotation, rotation)](float progress) {
      target->SetPosition(glm::mix(from, position, progress));
      turn.show(progress);
    };
    return TweenMotion{show, Distance(from, position)};
  });
}

Tween TweenScale(Handle<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, kLocalScale, to, seconds);
}

Tween TweenScale(Handle<Object> target, float to, float seconds) {
  return TweenScale(target, Vec3(to), seconds);
}

Tween TweenJump(Handle<Object> target, Vec3 to, float height, float seconds, int jumps) {
  return Jump(target, kPosition, to, height, seconds, jumps);
}

Tween TweenLocalJump(Handle<Object> target, Vec3 to, float height, float seconds, int jumps) {
  return Jump(target, kLocalPosition, to, height, seconds, jumps);
}

Tween TweenPath(Handle<Object> target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return FollowPath(target, kPosition, kRotation, std::move(waypoints), seconds, options);
}

Tween TweenLocalPath(Handle<Object> target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return FollowPath(target, kLocalPosition, kLocalRotation, std::move(waypoints), seconds, options);
}

Tween TweenPunchPosition(Handle<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return TweenWobble(target, kLocalPosition, seconds, Punch(punch, seconds, vibrato, elasticity));
}

Tween TweenPunchRotation(Handle<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return TweenWobble(target, kLocalRotation, seconds, Punch(punch, seconds, vibrato, elasticity));
}

Tween TweenPunchScale(Handle<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return TweenWobble(target, kLocalScale, seconds, Punch(punch, seconds, vibrato, elasticity));
}

Tween TweenShakePosition(Handle<Object> target, Vec3 strength, float seconds, int vibrato, float randomness) {
  return TweenWobble(target, kLocalPosition, seconds, Shake(strength, seconds, vibrato, randomness));
}

Tween TweenShakeRotation(Handle<Object> target, Vec3 strength, float seconds, int vibrato, float randomness) {
  return TweenWobble(target, kLocalRotation, seconds, Shake(strength, seconds, vibrato, randomness));
}

Tween TweenShakeScale(Handle<Object> target, Vec3 strength, float seconds, int vibrato, float randomness) {
  return TweenWobble(target, kLocalScale, seconds, Shake(strength, seconds, vibrato, randomness));
}

Curve PunchCurve(float seconds, int vibrato, float elasticity) {
  // At least two, as the reach below divides by `swings - 1`. A vibrato of 10 over 0.25 s gives
  // 2.5, cut to 2.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  std::vector<Curve::Key> keys{{0, 0}};
  for (int i = 0; i < swings; ++i) {
    // The first swing starts from the middle, so it takes half as long as the others.
    const float time = (static_cast<float>(i) + 0.5f) / (static_cast<float>(swings) - 0.5f);
    // Falls evenly to 0 at the last swing, so the curve ends at rest. Three swings have times 0.2,
    // 0.6 and 1 and reaches 1, 0.5 and 0.
    const float reach = 1 - static_cast<float>(i) / static_cast<float>(swings - 1);
    // Odd swings go to the other side. At elasticity 0 they stop at the middle in place of
    // crossing it.
    keys.push_back({time, i % 2 == 0 ? reach : -reach * Clamp01(elasticity)});
  }
  return Curve(keys, Interpolation::Smooth);
}

}  // namespace Hometide
