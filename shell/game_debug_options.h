#pragma once

#include "engine/core/routine.h"
#include "shell/game_type.h"

namespace Hometide {

/// The game's page of the debug panel: jump to a level, switch strand hair, hide the UI, stop the ads.
class GameDebugOptions {
public:
  GameType TargetMinigame = GameType::Shaving;
  int TargetMinigameLevelIndex = 0;

  static GameDebugOptions& AddToPanel();

  void LoadTargetMinigame() const;
  void HideUI();
  void ShowUI();

private:
  Routine HideAgainInNewScene() const;

  int _hideRequests = 0;
};

}  // namespace Hometide
