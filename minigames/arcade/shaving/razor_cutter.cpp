/*
 * Cuts the beard pieces that the blade touches and gives the matching vibration. A successful cut
 * throws clippings and sets a flag on the blade's HapticController, which reads it at the end of
 * the frame.
 */
#include "minigames/arcade/shaving/razor_cutter.h"

#include "engine/input/haptics.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/shaving/level_manager.h"

namespace Hometide::ShavingGame {

void HapticController::OnFirstFrame() { IsRazor = LevelManager::Instance->CurrentRazor->name == "Razor"; }

void HapticController::OnLateFrame() {
  // Reads and clears the flag in one step, so a cut is felt in a single frame.
  if (std::exchange(onBeard, false)) {
    Haptics::Play(IsRazor ? Haptic::LightImpact : Haptic::MediumImpact);
  } else if (!IsRazor) {
    Haptics::Play(Haptic::SoftImpact);
  }
}

void RazorCutter::OnTriggerEnter(Collider& other) {
  constexpr int kClippingsPerPiece = 3;
  const Object* holder = other.object().Parent();
  BeardState* piece = holder ? holder->Get<BeardState>() : nullptr;
  // RemoveBeardState stands last because it does the cutting; the tests before it must pass first.
  if (!piece || !other.IsRunning() || !LevelManager::Instance->RemoveBeardState(*piece)) return;
  clippings->Emit(kClippingsPerPiece);
  object().Require<HapticController>().onBeard = true;
}

}  // namespace Hometide::ShavingGame
