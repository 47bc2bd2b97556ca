#pragma once

#include <optional>

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace Hometide::MiniGame {

/// Puts back, when its scene ends, the run-wide settings that a game may change: shadow distance, skybox,
/// gravity, time scale and the fixed step. It notes them as it is built, before any callback of the scene.
class SceneSettings : public Component {
public:
  /// `shadowDistance` holds while the scene runs.
  explicit SceneSettings(std::optional<float> shadowDistance = {});

protected:
  void OnDestroy() override;

private:
  RenderSettings _oldRendering;
  Vec3 _oldGravity;
  float _oldTimeScale;
  float _oldFixedDelta;
};

}  // namespace Hometide::MiniGame
