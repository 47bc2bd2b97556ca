/*
 * Turns each accepted cut into a progress report or the end of the level. A cut shortens the list
 * of pieces to remove, and the list's length is then compared with the total taken at creation.
 * The beard model has to be filled before OnCreate runs, because that total is the base of every
 * later share.
 */
#include "minigames/arcade/shaving/level_manager.h"

#include "minigames/kit/level_flow.h"
#include "shell/game_master.h"

namespace Hometide::ShavingGame {

void LevelManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  _totalCuttingBeardCount = static_cast<int>(currentBeardModel.TotalCuttingBeardList.size());
  if (_totalCuttingBeardCount == 0) LogError("The shaving level's TotalCuttingBeardList is empty.");
  for (const auto& piece : currentBeardModel.HiddenBeardList) piece->object().SetActive(false);
  for (const auto& preview : previewsShaving) preview->SetActive(GameMaster::Flags().PreviewShaving);
}

bool LevelManager::RemoveBeardState(BeardState& piece) {
  if (std::ranges::count(currentBeardModel.BeardIndexs, piece.Index) > 0) return false;
  std::erase_if(currentBeardModel.TotalCuttingBeardList,
                [&](const auto& other) { return other->Index == piece.Index; });
  piece.object().SetActive(false);
  CheckCompletion();
  return true;
}

bool LevelManager::IsShaved(int remaining, int total) {
  constexpr float kForgivenPercent = 4;
  // Of 300 pieces, 13 left is 4.33%, which rounds to 4 and ends the level, while 14 left is 4.67%
  // and goes on. An empty total counts as shaved, which avoids 0 / 0.
  return total == 0 ||
         std::nearbyint(static_cast<float>(remaining) / static_cast<float>(total) * 100) <= kForgivenPercent;
}

void LevelManager::CheckCompletion() {
  if (!IsContinue) return;
  const BeardPieces& left = currentBeardModel.TotalCuttingBeardList;
  const int remaining = static_cast<int>(left.size());
  if (!IsShaved(remaining, _totalCuttingBeardCount))
    return onProgress(1 - static_cast<float>(remaining) / static_cast<float>(_totalCuttingBeardCount));

  // Lowered before the listeners run, so that they find the level over and a later cut can't
  // complete it again.
  IsContinue = false;
  for (const auto& piece : left) playBurst(piece->object().SetActive(false).Position());
  onCompleted();
  StartRoutine(LevelCompletedRoutine());
}

Routine LevelManager::LevelCompletedRoutine() {
  MiniGame::PlayCelebration();
  co_await Wait(1);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::ShavingGame
