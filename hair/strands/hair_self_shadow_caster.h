#pragma once

#include "engine/render/light.h"
#include "hair/strands/hair_renderer.h"

namespace Hometide::Tressora {

/// Draws the hair on its object into a depth map from the light, so that strands shade those behind them.
/// The map holds whatever is on the object's layer: give the hair one of its own.
class HairSelfShadowCaster : public Component {
public:
  explicit HairSelfShadowCaster(Handle<Light> light = nullptr) : light(std::move(light)) {}

  Handle<Light> light;
  RenderTextureRef map;  ///< Made if there is none.
  int mapSize = 256;
  float fiberSpacing = 0.005f;        ///< The share of the map's depth over which a shadow deepens by a step.
  float focusDistance = 2;            ///< From the hair to the camera, and half the width of the map.
  float sceneCaptureDistance = 0.5f;  ///< How far behind itself the camera still sees.

  void Render();

  /// Whether the map has yet to be drawn for this frame.
  bool IsStale() const { return _stale; }

  /// From the world to the map's coordinates and depth.
  Mat4 GetShadowMatrix() const;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

private:
  void FollowLight();
  void SetProperties();

  Handle<Camera> _camera;
  bool _stale = true;
};

}  // namespace Hometide::Tressora
