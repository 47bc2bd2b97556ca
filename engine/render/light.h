#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Hometide {

/// The key light, shining along its object's forward axis. The one enabled first counts. A scene without
/// one is lit from the upper left of the camera, with shadows, which is the usual toy look.
class Light : public Component {
public:
  struct Settings {
    Color color = kWhite;  ///< Tints the warm key.
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.85f;  ///< Share of the key that a shadow takes away.
    float shadowSoftness = 1;      ///< Scales the blur, which follows the size of the view.
    /// The part of the world that has shadows. By default it is what the camera sees within the shadow
    /// distance; fix it where a travelling camera should not make the shadow map be drawn again.
    std::optional<Bounds> shadowBounds;
  };

  Settings settings;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Hometide
