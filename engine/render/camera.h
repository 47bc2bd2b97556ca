#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/slot.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Hometide {

class ShadowMap;

/// Looks along its object's forward axis. All but `Render` works without a graphics context.
///
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1 over the camera's part
/// of the screen, and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
  enum class Clear {
    Skybox,  ///< The background colour if there is no skybox.
    Color,
    Depth,  ///< Draws over the cameras before it.
    Nothing,
  };

  /// Width over height of the screen that scenes are composed for.
  static constexpr float kDesignAspect = 9.0f / 16.0f;
  static constexpr Rect kWholeViewport{{0, 0}, {1, 1}};

  float fieldOfView = 26;  ///< Degrees from bottom to top, at the design aspect or wider.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in units, likewise.
  float nearClip = 0.3f;
  float farClip = 200;
  bool keepWidth = true;  ///< A narrower screen shows more above and below, not less at the sides.
  float depth = 0;        ///< Cameras draw in rising order, those with a target first.
  LayerMask cullingMask = kAllLayers;
  Clear clear = Clear::Skybox;
  Color background = Hex(0xCDEFF0);
  bool shadows = true;
  Rect viewport = kWholeViewport;  ///< As shares of the screen or target.
  RenderTextureRef target;         ///< Empty for the screen.

  /// The enabled camera of least depth that paints the screen's background. Empty if there is none.
  static Handle<Camera> Main();
  /// Invoked for each camera just before it gathers what to draw.
  static Slot<Camera&>& BeforeCull();

  bool ClearsColor() const { return clear == Clear::Skybox || clear == Clear::Color; }

  Rect PixelRect() const;
  float Aspect() const;
  /// World to camera space, in which z is forward.
  Mat4 ViewMatrix() const;
  /// Camera space to OpenGL's clip space.
  Mat4 ProjectionMatrix() const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  /// Half the width and height of what is seen at a distance, in units.
  Vec2 HalfExtentAt(float distance) const;

  /// Draws into `target` now, even while disabled.
  void Render();
  /// The renderer's record of this camera's shadows.
  ShadowMap& Shadows();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  std::shared_ptr<ShadowMap> _shadowMap;
};

}  // namespace Hometide
