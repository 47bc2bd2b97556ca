/*
 * Runs the pouring as one routine: the box comes forward, waits for its taps, goes back, and then
 * announces the end.
 */
#include "minigames/household/dishwasher/detergent_box.h"

#include "engine/animation/animator.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "minigames/household/dishwasher/event_manager.h"

namespace Hometide::Dishwasher {

Routine DetergentBox::DetergentFrontRoutine() {
  auto& animator = object().Require<Animator>();
  animator.Play("DetergentFront");
  co_await Wait(0.6f);

  _startTaping = true;
  for (size_t tap = 0; tap < kTaps; ++tap) {
    if (tap < tapTexts.size()) tapTexts[tap]->SetActive(true);
    // Waits a frame before testing, so a press that ended the previous wait isn't counted again in
    // that same frame. A tap without a text is still awaited.
    do co_await NextFrame();
    while (!Input::Pressed());
    Haptics::Play(Haptic::LightImpact);
    detergentParticleSystem->Play();
    animator.Play("DetergentTap");
  }
  _startTaping = false;

  co_await Wait(1.0f);
  animator.Play("DetergentBack");
  tapCanvas->SetActive(false);
  EventManager::Instance()->onDetergentProcessEnded();
}

}  // namespace Hometide::Dishwasher
