#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/render/particle_system.h"

namespace Hometide::ShavingGame {

/// How the tool feels on the face: a razor ticks at each cut, and an electric tool buzzes throughout.
class HapticController : public Component {
public:
  bool IsRazor = false;
  bool onBeard = false;  ///< A piece was cut in this frame.

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;
};

/// The blade: it cuts the pieces that it touches.
class RazorCutter : public Component, public ContactHandler {
public:
  Handle<ParticleSystem> clippings;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Hometide::ShavingGame
