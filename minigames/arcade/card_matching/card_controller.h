#pragma once

#include "minigames/arcade/card_matching/card.h"
#include "minigames/kit/singleton.h"

namespace Hometide::CardMatching {

/// Finds the cards on its first frame, so build it after the level manager that deals them. It shows them
/// all once, turns taps into choices and counts the pairs.
class CardController : public MiniGame::FirstInstance<CardController> {
public:
  /// Only a tap on an object of this tag, which must be a card, chooses.
  static constexpr const char* kCardTag = "Garbage";
  static constexpr float kReach = 1000;  ///< Units from the camera.

  int itemCount = 0;  ///< Pairs left.

  void OnItemsMatched();

protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

private:
  void OnPointDown();
  Routine PlayInitialCardAnims();

  std::vector<Handle<Card>> _cards;
};

}  // namespace Hometide::CardMatching
