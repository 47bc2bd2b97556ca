#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Bends an arm or a leg so that its end reaches a goal, or points at one that is out of reach. Goals are in
/// world space and stay in force until they are changed.
struct TwoBoneIk {
  Handle<Object> upper;  ///< Turns at the shoulder or the hip.
  Handle<Object> lower;  ///< Turns at the elbow or the knee.
  Handle<Object> end;    ///< The hand or the foot.

  /// The way that the elbow points, in the space of the animator's object.
  Vec3 bendDirection{0, 0, -1};
  /// A world point for the elbow to point at, in place of `bendDirection`.
  std::optional<Vec3> pole = std::nullopt;
  /// The end bone's rotation relative to the goal's, for a rig whose axes differ from the goal's.
  Quat endOffset{1, 0, 0, 0};

  Vec3 position{0};
  float positionWeight = 0;
  Quat rotation{1, 0, 0, 0};
  float rotationWeight = 0;

  void Reach(Vec3 goal, float weight = 1) {
    position = goal;
    positionWeight = weight;
  }

  void Turn(Quat goal, float weight = 1) {
    rotation = goal;
    rotationWeight = weight;
  }

  void Release() { positionWeight = rotationWeight = 0; }

  void Solve(const Object& root) const;
};

/// Turns a chain of bones, such as chest, head and eyes, towards a world point.
struct LookAtIk {
  struct Bone {
    Handle<Object> object;
    float share = 1;        ///< How much it takes of the turn that the bones before it have left.
    float maxAngle = 70;    ///< Degrees away from its animated pose.
    Vec3 forward{0, 0, 1};  ///< Its own axis that looks.
  };

  std::vector<Bone> bones;  ///< Parents first.
  Vec3 position{0};
  float weight = 0;

  void Look(Vec3 target, float lookWeight = 1) {
    position = target;
    weight = lookWeight;
  }

  void Solve() const;
};

}  // namespace Hometide
