#pragma once

#include <functional>

namespace Hometide {

/// The points of a frame at which the engine's systems run, in order. Components' callbacks lie between.
enum class Phase {
  Input,    ///< The frame's touches are known. A system may still swallow them.
  Pointer,  ///< Pointer events go out.
  // ... for each fixed step:
  BeforeFixedStep,  ///< Bodies go back to where the last step left them.
  // ... `OnFixedStep`
  Physics,
  // ... and after the last:
  Interpolation,  ///< Bodies are placed between their last two steps.
  // ... `OnFrame`
  Tweens,
  // ... routines
  Animation,
  // ... `OnLateFrame`
  Layout,  ///< Whatever follows the final poses: camera blends, the canvas, trails. Runs drawn or not.
  // ... drawing
  EndOfFrame,
  // ... deferred destruction, and a scene change if one was asked for
};

/// Runs `step` at that point of every frame for the rest of the run.
void AtPhase(Phase phase, std::function<void()> step);

}  // namespace Hometide
