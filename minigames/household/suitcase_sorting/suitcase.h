/*
 * Closes the suitcase by playing clips that the scene has added to the lid and body beforehand.
 */
#pragma once

#include "engine/animation/animator.h"
#include "minigames/household/suitcase_sorting/levels.h"

namespace Hometide::SuitcaseSorting {

class Suitcase : public Component {
public:
  static constexpr const char* kCloseState = "CaseCapClose";
  static constexpr const char* kMoveState = "CaseMoveRight";

  CaseTypes caseType = CaseTypes::OldCase;
  Handle<Object> suitcaseCap;

  void CloseSuitcase() {
    suitcaseCap->Require<Animator>().Play(kCloseState);
    // Starts together with the lid's clip; the move clip itself holds still until the lid is down.
    if (caseType == CaseTypes::HardCase) object().Require<Animator>().Play(kMoveState);
  }
};

}  // namespace Hometide::SuitcaseSorting
