#pragma once

#include "art/modelling/outline.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::Hair {

/// A flat mirror that reflects what the main camera would see in it. It lies in its object's x-y plane and
/// faces -z. It does not show its own layer: put it there with its frame, and leave room behind it.
class LookingGlass : public Component {
public:
  /// The outline goes round the origin.
  explicit LookingGlass(Art::Outline outline, int resolution = 384)
      : _outline(std::move(outline)), _resolution(resolution) {}

protected:
  void OnCreate() override;
  void OnLateFrame() override;

private:
  void LightFor(const Camera& camera);

  Art::Outline _outline;
  int _resolution;
  MeshRef _glass;
  Handle<Camera> _camera;
  std::optional<Quat> _sceneLight;  ///< Set while the light is lent to the reflection.
};

/// Where the key light shines from for a camera, relative to it: the upper left.
Quat KeyLightRotation();

}  // namespace Hometide::Hair
