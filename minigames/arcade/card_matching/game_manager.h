#pragma once

#include "engine/core/slot.h"
#include "engine/render/particle_system.h"
#include "minigames/arcade/card_matching/card.h"
#include "minigames/kit/singleton.h"

namespace Hometide::CardMatching {

/// Holds the two chosen cards, and plays out their match or mismatch.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  bool canPlay = false;
  Handle<ParticleSystem> starConfetti;
  Vec3 centerPoint{0};  ///< Where a pair meets.
  Slot<> onWrongMatch;

  void OnCardSelected(Card& card);

  void OnItemsMatched() { StartRoutine(MatchRoutine()); }

  void OnLevelCompleted() { StartRoutine(LevelCompletedRoutine()); }

  /// Clears the choice and takes taps again.
  void ResetPlacedItems();

private:
  Routine TestPair();
  Routine MatchRoutine();
  Routine LevelCompletedRoutine();

  Handle<Card> _firstPlacedItem;
  Handle<Card> _secondPlacedItem;
  bool _won = false;
};

}  // namespace Hometide::CardMatching
