/*
 * Draws the hair as the light sees it into a depth map, and gives the hair material what it needs
 * to read that map. `OnFrame` moves the camera with the light and marks the map stale; the next
 * camera about to draw sets off `Render`, and the ribbons are then laid again for that camera. The
 * light and the hair renderer's material must be set before creation.
 */
#include "hair/strands/hair_self_shadow_caster.h"

#include "engine/scene/object.h"

namespace Hometide::Tressora {
namespace {

constexpr float kDepthBias = 0.01f;

}  // namespace

void HairSelfShadowCaster::OnCreate() {
  if (!map) map = RenderTexture::Create(mapSize, mapSize, RenderTexture::Format::Shadow);
  _camera = NewObject("SelfShadowingCamera").Add<Camera>();
  _camera->SetEnabled(false);
  _camera->clear = Camera::Clear::Depth;
  _camera->orthographic = true;
  _camera->depth = -100;
  _camera->shadows = false;
  _camera->cullingMask = LayerMask{1} << object().layer;
  _camera->target = map;
  object().Require<HairRenderer>().shadowCamera = _camera;
  FollowLight();
  SetProperties();
}

// The map is drawn when a camera first needs it, so a frame that is not drawn costs nothing.
void HairSelfShadowCaster::OnEnable() {
  Camera::BeforeCull().Add(this, [this](const Camera& camera) {
    // Cleared before rendering, because the shadow camera raises this event too and would start
    // another render.
    if (!std::exchange(_stale, false)) return;
    Render();
    object().Require<HairRenderer>().PrepareFor(camera);
  });
}

void HairSelfShadowCaster::OnDisable() { Camera::BeforeCull().Remove(this); }

void HairSelfShadowCaster::OnFrame() {
  FollowLight();
  SetProperties();
  _stale = true;
}

void HairSelfShadowCaster::FollowLight() {
  const Object& lamp = light->object();
  _camera->object().SetPose(object().Position() - lamp.Forward() * focusDistance, lamp.Rotation());
  _camera->nearClip = -sceneCaptureDistance;
  _camera->farClip = focusDistance * 2;
  _camera->orthographicSize = focusDistance;
}

void HairSelfShadowCaster::SetProperties() {
  Material& material = *object().Require<HairRenderer>().material;
  // The hair is drawn with a copy, which takes these values only when it is cloned, so a moving
  // light needs `updateMaterial`.
  material.SetTexture("_SelfShadowMap", map);
  material.SetMatrix("_SelfShadowMatrix", GetShadowMatrix());
  material.SetFloat("_SelfShadowFiberSpacing", fiberSpacing);
}

void HairSelfShadowCaster::Render() {
  _stale = false;
  SetProperties();
  _camera->Render();
}

Mat4 HairSelfShadowCaster::GetShadowMatrix() const {
  // Maps -1..1 to 0..1, with depth drawn 0.01 toward the light: -1 becomes -0.01 and 1 becomes
  // 0.99.
  const Mat4 clipToMap = Trs({0.5f, 0.5f, 0.5f - kDepthBias}, kNoRotation, Vec3(0.5f));
  return clipToMap * _camera->ProjectionMatrix() * _camera->ViewMatrix();
}

}  // namespace Hometide::Tressora
