/*
 * Gathers the tiles below the level object, watches the slots' flags and plays the ending once all
 * are set. DragAndDrop sets the flags; this class only reads them after OnCreate. The level must
 * therefore be built and tagged before the manager is created.
 */
#include "minigames/arcade/jigsaw/puzzle_manager.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Jigsaw {

void PuzzleManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Collect(*_level);
  // Needs the slots that Collect has just found, one flag for each.
  pieceInCorrectPos.assign(puzzlePieceHolders.size(), false);
}

void PuzzleManager::Collect(Object& object) {
  if (!object.IsActive()) return;
  if (object.tag == kPieceTag) puzzlePieces.push_back(&object);
  if (object.tag == kHolderTag) {
    allThePuzzlePiecesInCurrentLevel.push_back(&object);
    if (!object.Require<MeshRenderer>().IsEnabled()) puzzlePieceHolders.push_back(&object);
  }
  for (Object* child : object.Children()) Collect(*child);
}

void PuzzleManager::OnFrame() {
  // A picture without empty slots counts as complete at once, since all_of is true for an empty
  // list.
  if (_isGameOver || !std::ranges::all_of(pieceInCorrectPos, std::identity())) return;
  _isGameOver = true;
  StartRoutine(Complete());
}

Routine PuzzleManager::Complete() {
  DoMexicanWave();
  onCompleted();
  co_await Wait(1);
  _confetti->Play();
  co_await Wait(3);
  _confetti->Stop();
  MiniGame::ShowLevelCompleted();
}

void PuzzleManager::DoMexicanWave() {
  // The holders now show the whole picture, so the dragged tiles would only double it.
  for (const auto& piece : puzzlePieces) piece->SetActive(false);
  float delay = 0;
  for (const auto& tile : allThePuzzlePiecesInCurrentLevel) {
    tile->Require<MeshRenderer>().SetEnabled(true);
    // Out and back takes 0.3 s. Of 12 tiles the last starts at 0.55 s and is back at 0.85 s,
    // before the confetti; of 20 it is back at 1.25 s.
    TweenLocalMoveZ(tile, 0.12f, 0.15f).SetRelative().SetLoops(2, LoopType::Yoyo).SetDelay(delay);
    delay += 0.05f;
  }
}

}  // namespace Hometide::Jigsaw
