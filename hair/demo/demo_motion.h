#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace Hometide::Tressora {

/// One channel of an object's local pose, swinging between two values.
struct Movement {
  enum class Axis { X, Y, Z, Yaw, Pitch, Roll };

  float speed = 0;  ///< Radians of the swing a second.
  float startValue = 0;
  float endValue = 0;
  Axis axis = Axis::X;

  void Apply(Object& object) const;
};

/// Applies its movements to its object, in order.
class DemoMovementGenerator : public Component {
public:
  std::vector<Movement> movements;

protected:
  void OnFrame() override;
};

/// Varies the speed of the animator on its object, from a random point of a curve, so that dancers who share
/// a clip do not move as one.
class DemoDanceRandomizer : public Component {
public:
  explicit DemoDanceRandomizer(Clip motion) : motion(std::move(motion)) {}

  Clip motion;
  Curve curve = Curve::Constant(1);  ///< The speed over one round of the clip, 0..1.
  float amplitude = 1;               ///< Scales how far the speed strays from 1.
  float offset = 0;
  float duration = 0;  ///< s
  float currentDuration = 0;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Turns its object steadily, about an axis chosen at random.
class DemoLightOrbiter : public Component {
public:
  float speed = 0.01f;  ///< Degrees a frame, at most.
  Vec3 euler{0};

protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Hometide::Tressora
