#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Hometide {

/// A place that the camera can be: its object's pose, and a lens. Switch rigs by activating their objects.
/// Of the enabled rigs the one of highest priority counts, and of equals the one enabled last.
class CameraRig : public Component {
public:
  float fieldOfView;
  float orthographicSize = 5;
  int priority = 0;

  explicit CameraRig(float fieldOfView = 26) : fieldOfView(fieldOfView) {}

  /// The rig that counts, if any.
  static Handle<CameraRig> Current();

protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Sits beside a `Camera` and keeps it on the current rig. It cuts to the first and eases to each later one.
class CameraBlender : public Component {
public:
  float blendSeconds;

  explicit CameraBlender(float blendSeconds = 1) : blendSeconds(blendSeconds) {}

  bool IsBlending() const { return _progress < 1; }

protected:
  void OnEnable() override;
  void OnDisable() override;

  void OnFirstFrame() override { Follow(0); }

private:
  struct System;

  struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 0;
    float orthographicSize = 0;
  };

  void Follow(float seconds);

  Handle<CameraRig> _rig;
  bool _hasHadRig = false;
  Shot _from;
  float _progress = 1;
};

}  // namespace Hometide
