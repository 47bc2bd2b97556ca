/*
 * Snapshots the global rendering, physics and time settings at construction, rescales the shadow
 * distance on the first frame, and writes the whole snapshot back on destruction.
 */
#include "minigames/kit/scene_settings.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Hometide::MiniGame {

SceneSettings::SceneSettings(std::optional<float> shadowDistance)
    : _oldRendering(RenderSettings::Current()),
      _oldGravity(Physics::Gravity()),
      _oldTimeScale(Time::Scale()),
      _oldFixedDelta(Time::FixedDelta()),
      _shadowDistance(shadowDistance) {}

float SceneSettings::ScaledShadowDistance(float shadowDistance, float cameraReach) {
  // A reach of 14 doubles a distance of 3 to 6; a reach below 7 leaves it at 3.
  return shadowDistance * std::max(1.0f, cameraReach / kRoomShadowDistance);
}

void SceneSettings::OnFirstFrame() {
  if (!_shadowDistance) return;
  // By now the scene's camera has put in the reach that suits its distance.
  float& distance = RenderSettings::Current().shadowDistance;
  // `distance` is the camera's reach until this overwrites it, so a second run would scale from
  // its own result.
  distance = ScaledShadowDistance(*_shadowDistance, distance);
}

void SceneSettings::OnDestroy() {
  RenderSettings::Current() = _oldRendering;
  Physics::SetGravity(_oldGravity);
  Time::SetScale(_oldTimeScale);
  Time::SetFixedDelta(_oldFixedDelta);
}

}  // namespace Hometide::MiniGame
