#pragma once

#include "engine/core/slot.h"
#include "minigames/arcade/shaving/beard.h"
#include "minigames/kit/singleton.h"

namespace Hometide::ShavingGame {

/// Decides which pieces may be cut, and ends the level when few enough of them are left.
class LevelManager : public MiniGame::SingletonBehaviour<LevelManager> {
public:
  bool IsContinue = true;
  Handle<Object> CurrentRazor;
  CorrectBeardModel currentBeardModel;
  /// Shown only where the preview flag is on.
  std::vector<Handle<Object>> previewsShaving;
  /// Played where a left-over piece vanishes.
  std::function<void(Vec3)> playBurst;

  /// Raised after each cut, with the share of the work that is done.
  Slot<float> onProgress;
  Slot<> onCompleted;

  /// Cuts the piece, unless it belongs to the style to keep.
  bool RemoveBeardState(BeardState& piece);

  /// Whether what is left rounds to 4% or less; a tie goes to the even percent.
  static bool IsShaved(int remaining, int total);

protected:
  void OnCreate() override;

private:
  void CheckCompletion();
  Routine LevelCompletedRoutine();

  int _totalCuttingBeardCount = 0;
};

}  // namespace Hometide::ShavingGame
