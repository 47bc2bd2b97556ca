#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/camera_pass.h"
#include "engine/render/shadow_map.h"
#include "engine/scene/find.h"
#include "engine/scene/live.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

struct CameraEvents {
  Slot<Camera&> beforeCull;
};

}  // namespace

Handle<Camera> Camera::Main() {
  Camera* main = nullptr;
  const auto consider = [&](Camera& camera) {
    if (!camera.IsEnabled() || camera.target || !camera.ClearsColor()) return;
    if (!main || camera.depth < main->depth) main = &camera;
  };
  for (Camera* camera : Live<Camera>::All()) consider(*camera);
  if (main) return main;
  // While a scene is being built its camera may not have been told yet that it is enabled.
  for (const Handle<Camera>& camera : FindAll<Camera>()) consider(*camera);
  return main;
}

Slot<Camera&>& Camera::BeforeCull() { return PerRun<CameraEvents>().beforeCull; }

Rect Camera::PixelRect() const {
  const Vec2 size =
      target ? Vec2(target->Width(), target->Height()) : Vec2(Screen::Width(), Screen::Height());
  return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
  const Rect rect = PixelRect();
  return rect.Width() / rect.Height();
}

Vec2 Camera::HalfExtentAt(float distance) const {
  const float aspect = Aspect();
  float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  if (keepWidth && !target) halfHeight *= std::max(kDesignAspect / aspect, 1.0f);
  return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::ViewMatrix() const {
  return glm::mat4_cast(glm::conjugate(object().Rotation())) * glm::translate(Mat4(1), -object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtentAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), Aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(Vec2(ScreenToViewportPoint({point, 0})));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 direction = orthographic ? Vec3(0, 0, 1) : Vec3((point * 2.0f - 1.0f) * HalfExtentAt(1), 1);
  return {ViewportToWorldPoint({point, nearClip}), object().Rotation() * glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local(ViewMatrix() * Vec4(world, 1));
  const Vec2 half = HalfExtentAt(local.z);
  if (half.y == 0) return Vec3(0);
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
  return object().Position() + object().Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  const Rect rect = PixelRect();
  return {(Vec2(point) - rect.min) / rect.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
  const Rect rect = PixelRect();
  return {rect.min + Vec2(point) * rect.Size(), point.z};
}

void Camera::Render() {
  if (target) DrawCamera(*this, target->Framebuffer());
}

ShadowMap& Camera::Shadows() {
  if (!_shadowMap) _shadowMap = std::make_shared<ShadowMap>();
  return *_shadowMap;
}

void Camera::OnEnable() { Live<Camera>::Add(*this); }

void Camera::OnDisable() { Live<Camera>::Remove(*this); }

}  // namespace Hometide
