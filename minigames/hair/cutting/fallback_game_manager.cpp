/*
 * Drops the hair pieces within reach of the blades and forgets them, so none falls twice.
 */
#include "minigames/hair/cutting/fallback_game_manager.h"

namespace Hometide::AndroidHairCutting {

bool GameManager::Snip() {
  // Pieces to keep move to the front; `cut` is the tail.
  const auto cut = std::ranges::partition(hairs, [this](const Handle<Object>& piece) {
    return Distance(piece->Position(), scissorsCutZone->Position()) >= scissorsRadius;
  });
  if (cut.empty()) return false;
  for (const Handle<Object>& piece : cut) fallingHair->Drop(piece->SetParent(nullptr));
  hairs.erase(cut.begin(), cut.end());
  return true;
}

}  // namespace Hometide::AndroidHairCutting
