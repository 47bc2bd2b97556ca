#pragma once

#include <optional>

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace Hometide::MiniGame {

/// Puts back, when its scene ends, the run-wide settings that a game may change: shadow distance, skybox,
/// gravity, time scale and the fixed step. It notes them as it is built, before any callback of the scene.
class SceneSettings : public Component {
public:
  /// The shadow distance of the rules that reaches across a room at the scale they were written for.
  static constexpr float kRoomShadowDistance = 7;

  /// `shadowDistance` holds while the scene runs, from its first frame. It is in the units of the rules:
  /// where the scene's camera stands farther back, so that its own reach is more than a room's 7, the value
  /// grows in the same proportion, and so keeps its share of what the camera sees.
  explicit SceneSettings(std::optional<float> shadowDistance = {});

  /// The units from the camera that `shadowDistance` becomes for a camera of that reach.
  static float ScaledShadowDistance(float shadowDistance, float cameraReach);

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  RenderSettings _oldRendering;
  Vec3 _oldGravity;
  float _oldTimeScale;
  float _oldFixedDelta;
  std::optional<float> _shadowDistance;
};

}  // namespace Hometide::MiniGame
