#include "minigames/hair/braiding/mirror_renderer.h"

#include "engine/scene/object.h"

namespace Hometide::Braiding {

void MirrorRenderer::OnFirstFrame() {
  mirrorCam->target = RenderTexture::Create(textureSize.x, textureSize.y);
  mirrorCam->SetEnabled(true);
  Material& material = glass->OwnMaterial();
  material.SetTexture(mirrorCam->target);
  // The camera looks out of the mirror, so its picture has left and right swapped.
  material.SetTextureScale({-1, 1});
  material.SetTextureOffset({1, 0});
}

void MirrorRenderer::OnLateFrame() {
  const Vec3 sight =
      glm::reflect(object().Position() - Camera::Main()->object().Position(), object().Forward());
  mirrorCam->object().SetPose(object().Position() - sight, LookRotation(sight));
  mirrorCam->nearClip = Length(sight);
}

}  // namespace Hometide::Braiding
