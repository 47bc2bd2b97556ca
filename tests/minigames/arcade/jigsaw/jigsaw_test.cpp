/*
 * Plays level 0 by pressing and dragging on the screen, then reads back where things came to rest.
 * One test tries a single piece in wrong places before its own slot, and the other follows the
 * girl's hand while a piece is held and after it is let go.
 */
#include "art/family/person.h"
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

  // Three misses: another piece's slot, 0.3 to the side of its own, and a spot away from the
  // slots. Each drag starts from home again, because the piece must have gone back there.
  for (const Vec3 miss :
       {puzzle.puzzlePieceHolders[0]->Position(), own + kRight * 0.3f, home + kBack * 0.5f}) {
    Drag(OnScreen(piece), OnScreen(miss));
    EXPECT_THAT(piece.Position(), IsNear(home));
  }
  EXPECT_THAT(puzzle.pieceInCorrectPos, testing::Each(false));

  Drag(OnScreen(piece), OnScreen(own + kRight * 0.15f));
  EXPECT_THAT(piece.Position(), IsNear(own));
  // The flags go by slot, not by piece: piece 0 belongs in slot 1, so the second flag is set.
  EXPECT_THAT(puzzle.pieceInCorrectPos, testing::ElementsAre(false, true, false));

  Drag(OnScreen(piece), OnScreen(home));
  EXPECT_THAT(piece.Position(), IsNear(own));
}

TEST_F(JigsawTest, SheReachesAfterAPieceThatIsTakenUpAndRestsHerHandsAgainOnceItIsDropped) {
  StartLevel("Jigsaw", 0);
  const PuzzleManager& puzzle = *PuzzleManager::Instance;
  const Art::Person& girl = *FindAll<Art::Person>()[0];
  Object& piece = *puzzle.puzzlePieces[0];
  // The piece lies on her left, the viewer's right, or on her right.
  const Art::Side side = piece.Position().x < 0 ? Art::Side::Right : Art::Side::Left;
  // Measured afresh at each call, to wherever the piece is by then.
  const auto gap = [&] { return Distance(girl.GetHand(side).object().Position(), piece.Position()); };
  RunSeconds(0.5f);
  const float resting = gap();
  const Vec3 restingHand = girl.GetHand(side).object().Position();

  Press(OnScreen(piece));
  MoveTo(OnScreen(puzzle.puzzlePieceHolders[0]->Position() + kBack * 0.4f), 0.6f);
  RunSeconds(0.4f);
  EXPECT_LT(gap(), resting - 0.3f) << "Her hand goes out toward the piece.";
  Release();
  RunSeconds(1);
  EXPECT_THAT(girl.GetHand(side).object().Position(), IsNear(restingHand, 0.05f)) << "and back to the table.";
}

}  // namespace
}  // namespace Hometide::Jigsaw
