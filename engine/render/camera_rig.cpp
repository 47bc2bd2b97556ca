/*
 * Moves each enabled blender's object and its camera's lens towards the current rig, once a frame
 * in the layout phase. The rig is read anew every time, so the camera goes on following a moving
 * rig after the blend has ended.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/live.h"
#include "engine/scene/object.h"

namespace Hometide {

Handle<CameraRig> CameraRig::Current() {
  CameraRig* current = nullptr;
  for (CameraRig* rig : Live<CameraRig>::All()) {
    // With `>=`, a later rig in the list replaces an earlier one of equal priority.
    if (!current || rig->priority >= current->priority) current = rig;
  }
  return current;
}

void CameraRig::OnEnable() { Live<CameraRig>::Add(*this); }

void CameraRig::OnDisable() { Live<CameraRig>::Remove(*this); }

/// Moves the cameras after all game code has moved the rigs.
struct CameraBlender::System {
  System() {
    AtPhase(Phase::Layout, [] {
      for (CameraBlender* blender : Live<CameraBlender>::All())
        Guarded([&] { blender->Follow(Time::Delta()); });
    });
  }
};

void CameraBlender::OnEnable() {
  PerRun<System>();
  Live<CameraBlender>::Add(*this);
}

void CameraBlender::OnDisable() { Live<CameraBlender>::Remove(*this); }

void CameraBlender::Follow(float seconds) {
  const Handle<CameraRig> rig = CameraRig::Current();
  if (!rig) return;
  Camera& camera = object().Require<Camera>();
  if (rig != _rig) {
    // Starts from where the camera is now, even halfway through another blend, so a switch never
    // makes it jump. The first rig starts at progress 1, which is a cut.
    _from = {object().Position(), object().Rotation(), camera.fieldOfView, camera.orthographicSize};
    _progress = _hasHadRig ? 0 : 1;
    _rig = rig;
    _hasHadRig = true;
  }
  // With `blendSeconds` 2, a frame of 0.5 seconds adds 0.25. Zero or less cuts at once.
  _progress = blendSeconds > 0 ? std::min(_progress + seconds / blendSeconds, 1.0f) : 1;

  const float t = SmoothStep(0, 1, _progress);
  object().SetPosition(glm::mix(_from.position, rig->object().Position(), t));
  object().SetRotation(Slerp(_from.rotation, rig->object().Rotation(), t));
  camera.fieldOfView = std::lerp(_from.fieldOfView, rig->fieldOfView, t);
  camera.orthographicSize = std::lerp(_from.orthographicSize, rig->orthographicSize, t);
}

}  // namespace Hometide
