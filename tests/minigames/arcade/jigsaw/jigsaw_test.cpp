#include "minigames/arcade/jigsaw/puzzle_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Jigsaw {
namespace {

using JigsawTest = GameTest;

TEST_F(JigsawTest, ATileLocksOnlyCloseToItsOwnSlotAndThenStays) {
  StartLevel("Jigsaw", 0);
  const PuzzleManager& puzzle = *PuzzleManager::Instance;
  Object& piece = *puzzle.puzzlePieces[0];
  const Vec3 home = piece.Position();
  const Vec3 own = puzzle.puzzlePieceHolders[1]->Position();
  ASSERT_EQ(puzzle.puzzlePieceHolders[1]->name, piece.name);

  for (const Vec3 miss :
       {puzzle.puzzlePieceHolders[0]->Position(), own + kRight * 0.3f, home + kBack * 0.5f}) {
    Drag(OnScreen(piece), OnScreen(miss));
    EXPECT_THAT(piece.Position(), IsNear(home));
  }
  EXPECT_THAT(puzzle.pieceInCorrectPos, testing::Each(false));

  Drag(OnScreen(piece), OnScreen(own + kRight * 0.15f));
  EXPECT_THAT(piece.Position(), IsNear(own));
  EXPECT_THAT(puzzle.pieceInCorrectPos, testing::ElementsAre(false, true, false));

  Drag(OnScreen(piece), OnScreen(home));
  EXPECT_THAT(piece.Position(), IsNear(own));
}

}  // namespace
}  // namespace Hometide::Jigsaw
