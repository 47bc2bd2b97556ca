#pragma once

#include "engine/scene/object.h"

namespace Hometide::Tressora {

/// A viewer on foot: dragging looks around, and the arrow keys take steps. The camera is below its object.
class DemoCameraController : public Component {
public:
  Handle<Object> cam;
  Vec2 mouseSensivity{1, 1};
  float speed = 1;  ///< Units for each step.

protected:
  void OnFrame() override;
};

/// Sways its object between two yaws and two pitches, in degrees.
class DemoLogoCamera : public Component {
public:
  float yawSpeed = 1;  ///< Radians of the swing a second.
  float pitchSpeed = 1;
  float yaw1 = 0;
  float yaw2 = 0;
  float pitch1 = 0;
  float pitch2 = 0;

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Tressora
