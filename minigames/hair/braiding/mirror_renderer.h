#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Hometide::Braiding {

/// A flat mirror across its object's forward axis. A second camera, at the main one's mirror image, draws
/// into the texture of the glass.
class MirrorRenderer : public Component {
public:
  Handle<Camera> mirrorCam;
  Handle<Renderer> glass;
  Vec2i textureSize{512, 512};

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;
};

}  // namespace Hometide::Braiding
