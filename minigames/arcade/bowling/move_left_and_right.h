#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/scene/object.h"

namespace Hometide::ToiletPaperBowling {

/// The ball: swings from side to side until it is released, and reports what it then runs into.
class MoveLeftAndRight : public Component, public ContactHandler {
public:
  static constexpr Vec3 kStart{-1, 2.7f, -1.75f};
  static constexpr float kSwingTo = 1.12f;
  static constexpr float kSwingSeconds = 0.5f;

  Handle<Object> trail;

  void Release(Vec3 force);
  void ResetBall();
  void OnCollisionEnter(const Collision& collision) override;

protected:
  void OnFirstFrame() override { ResetBall(); }

private:
  bool _ballHitPins = false;
  bool _reachedBack = false;
};

}  // namespace Hometide::ToiletPaperBowling
