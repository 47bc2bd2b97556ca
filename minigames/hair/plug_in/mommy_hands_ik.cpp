/*
 * Chooses the elbows' direction by the grip's distance from the middle, and adjusts the hands to a
 * changed score before the base class's late frame runs.
 */
#include "minigames/hair/plug_in/mommy_hands_ik.h"

#include "minigames/hair/plug_in/game_manager.h"

namespace Hometide::PlugIn {

Vec3 MommyHandsIK::ElbowOf(Art::Side side, Vec3 grip) const {
  const float toEnd = SmoothStep(middleHalfWidth, endHalfWidth, std::abs(grip.x));
  const Vec3 right = Normalized(Lerp(elbowNearMiddle, elbowNearEnd, toEnd));
  return side == Art::Side::Left ? WithX(right, -right.x) : right;
}

void MommyHandsIK::OnLateFrame() {
  const GameManager& game = *GameManager::Instance;
  if (game.GameState() != GameManager::State::ShufflingCables && game.Score() != _lastScore) {
    // Full from a score of 10 on; a score of 5 gives 0.5, so an offset of -0.15 and a grip at
    // 0.95.
    const float tangle = Clamp01(0.1f * static_cast<float>(game.Score()));
    leftHandOffset.z = rightHandOffset.z = -0.2f + 0.1f * tangle;
    normalizedPos = 0.9f + 0.1f * tangle;
    _lastScore = game.Score();
  }
  GrippingHands::OnLateFrame();
}

}  // namespace Hometide::PlugIn
