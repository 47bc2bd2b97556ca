#include "minigames/kit/scene_settings.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Hometide::MiniGame {

SceneSettings::SceneSettings(std::optional<float> shadowDistance)
    : _oldRendering(RenderSettings::Current()),
      _oldGravity(Physics::Gravity()),
      _oldTimeScale(Time::Scale()),
      _oldFixedDelta(Time::FixedDelta()) {
  if (shadowDistance) RenderSettings::Current().shadowDistance = *shadowDistance;
}

void SceneSettings::OnDestroy() {
  RenderSettings::Current() = _oldRendering;
  Physics::SetGravity(_oldGravity);
  Time::SetScale(_oldTimeScale);
  Time::SetFixedDelta(_oldFixedDelta);
}

}  // namespace Hometide::MiniGame
