#pragma once

#include <memory>

#include "engine/core/color.h"

namespace Hometide {

/// A gradient behind everything, by the height of the direction of view.
struct Skybox {
  Color top = Hex(0x6CC3F5);
  Color horizon = Hex(0xE3F6FF);
  Color bottom = Hex(0xCDEFF0);
};

using SkyboxRef = std::shared_ptr<const Skybox>;

/// Drawing settings of the whole run: a scene that changes one puts it back when it ends.
struct RenderSettings {
  SkyboxRef skybox;
  float shadowDistance = 60;  ///< Units from the camera; 0 switches shadows off.
  Color ambientTint = kWhite;
  float ambientIntensity = 1;

  static RenderSettings& Current();
};

}  // namespace Hometide
