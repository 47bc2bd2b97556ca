#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"
#include "template/helpers/pointer_event_listener.h"

namespace Hometide::Demo {

/// A bumper on the sample's platform. It steers toward `targetDirection` and bounces off the others.
class Character : public Component, public ContactHandler {
public:
  float speed = 20;
  float strength = 1;  ///< The stronger, the less it is thrown back.
  Vec3 targetDirection{0};

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

protected:
  void OnFrame() override;
  void OnFixedStep() override;

  virtual void CollidedWithCharacter() {}

private:
  float _inputHorizontal = 0;
  float _inputVertical = 0;
};

/// Steered by dragging anywhere, like a joystick that appears under the finger. The camera follows it.
class Player : public Character {
public:
  Handle<PointerEventListener> joystick;
  Vec3 cameraOffset{0};

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void CollidedWithCharacter() override;

private:
  Vec2 _stick{0};
};

/// Goes for the nearest of the others.
class AI : public Character {
protected:
  void OnFrame() override;
};

}  // namespace Hometide::Demo
