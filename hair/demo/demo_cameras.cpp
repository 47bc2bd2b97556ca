/*
 * Two ways to move the demo's view: one steered by dragging and the arrow keys, the other swinging
 * by itself.
 */
#include "hair/demo/demo_cameras.h"

#include "engine/input/input.h"
#include "hair/demo/swing.h"

namespace Hometide::Tressora {
namespace {

constexpr float kDegreesPerPixel = 0.1f;
constexpr float kYawPhase = 90;  // radians

float KeyAxis(Key negative, Key positive) {
  // Both keys together cancel out to 0.
  return static_cast<float>(Input::KeyPressed(positive) - Input::KeyPressed(negative));
}

}  // namespace

void DemoCameraController::OnFrame() {
  const Vec2 turn = Input::Delta() * kDegreesPerPixel * mouseSensivity;
  const Vec3 view = cam->Rotation() * Euler(-turn.y, turn.x, 0) * kForward;
  const Vec3 up = object().Up();
  // The object takes only the level part of the view, so it turns without tipping and steps stay
  // level. The camera is set after it, because it hangs below the object and would be turned
  // along.
  object().SetRotation(LookRotation(ProjectOnPlane(view, up), up));
  cam->SetRotation(LookRotation(view, up));

  const Vec3 step(KeyAxis(Key::Left, Key::Right), 0, KeyAxis(Key::Down, Key::Up));
  object().Translate(object().Rotation() * step * speed);
}

void DemoLogoCamera::OnFrame() {
  object().SetEulerAngles({Swing(pitch1, pitch2, pitchSpeed), Swing(yaw1, yaw2, yawSpeed, kYawPhase), 0});
}

}  // namespace Hometide::Tressora
