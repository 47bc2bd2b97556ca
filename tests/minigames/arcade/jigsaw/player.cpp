/*
 * Drags each piece onto the slot that bears its name, slot by slot.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/jigsaw/puzzle_manager.h"

namespace Hometide::Jigsaw {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  const PuzzleManager& puzzle = *PuzzleManager::Instance;
  for (const auto& slot : puzzle.puzzlePieceHolders) {
    for (const auto& piece : puzzle.puzzlePieces) {
      // Matched by name because the two lists need not be in the same order.
      if (piece->name == slot->name) co_await hand.Drag(OnScreen(*piece), OnScreen(*slot), 0.7f);
    }
  }
}

const Player kPlayer("Jigsaw", Win);

}  // namespace
}  // namespace Hometide::Jigsaw
