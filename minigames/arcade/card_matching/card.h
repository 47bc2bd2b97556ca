#pragma once

#include "engine/scene/object.h"

namespace Hometide::CardMatching {

enum class CardTypes { TypeOne, TypeTwo, TypeThree, TypeFour };

/// A card that lies face down. Two of one type match.
class Card : public Component {
public:
  static constexpr float kMoveSeconds = 0.2f;

  explicit Card(CardTypes type) : cardType(type) {}

  const CardTypes cardType;
  bool isSelected = false;

  bool IsInitialAnimEnd() const { return _isInitialAnimEnd; }

  /// Lifts it and turns it face up.
  void OnCardSelected();
  /// Lays it down again, and then lets the player choose anew.
  void ComeBackInitialPosition();
  void OnWrongMatch();

  /// Shows its face for a moment.
  void PlayInitialCardAnim() { StartRoutine(InitialCardAnim()); }

protected:
  void OnCreate() override;

private:
  Routine InitialCardAnim();

  Vec3 _initialPosition{0};
  Quat _initialRotation = kNoRotation;
  bool _isInitialAnimEnd = false;
};

}  // namespace Hometide::CardMatching
