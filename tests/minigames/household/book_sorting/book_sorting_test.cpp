/*
 * Drags books between the slots of the first level and checks where the dragged book and the ones
 * it disturbs end up. Slots are named by shelf and column, both from 0, and every expectation
 * follows from the starting layout noted above the fixture. Each move is followed by a short run
 * of time, since a book must have reached its place before its position is compared.
 */
#include "engine/physics/rigid_body.h"
#include "minigames/household/book_sorting/book_sorting_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::BookSorting {
namespace {

// The first level is:  biology biology -  /  maths music maths  /  music - music
class BookSortingTest : public GameTest {
protected:
  void SetUp() override { StartLevel("BookSorting", 0); }

  static BookPlaceHolder& At(int shelf, int column) {
    return *BookSortingManager::Instance->CurrentLevel().BookShelf[shelf].Slots[column];
  }

  void Move(const BookPlaceHolder& from, const BookPlaceHolder& to) {
    Drag(OnScreen(from.object()), OnScreen(to.object()));
    RunSeconds(0.4f);
  }

  // Checks both the slot's record and the book's position, so a book that is booked in but still
  // on its way fails.
  static void ExpectIn(const BookPlaceHolder& slot, const BookChecker* book) {
    EXPECT_EQ(slot.Contain(), book);
    EXPECT_THAT(book->object().Position(), IsNear(slot.object().Position()));
  }
};

TEST_F(BookSortingTest, ABookMakesWayToTheRightOrElseToTheLeft) {
  const BookChecker* biology = At(0, 1).Contain();
  const BookChecker* maths = At(1, 0).Contain();
  // Shelf 0 holds biology, biology and a gap: the book at column 1 can step right into column 2.
  Move(At(1, 0), At(0, 1));
  ExpectIn(At(0, 1), maths);
  ExpectIn(At(0, 2), biology);

  const BookChecker* music = At(2, 2).Contain();
  // Column 2 has nothing to its right, so the music book there steps left into the gap at column
  // 1.
  Move(At(0, 1), At(2, 2));
  ExpectIn(At(2, 2), maths);
  ExpectIn(At(2, 1), music);
}

TEST_F(BookSortingTest, ABookBetweenTheSideAndAnotherBookSwaps) {
  const BookChecker* music = At(2, 0).Contain();
  const BookChecker* maths = At(1, 2).Contain();
  // Shelf 1 is full and column 2 is its last, so the maths book has no way to step and goes to the
  // slot the music book came from.
  Move(At(2, 0), At(1, 2));
  ExpectIn(At(1, 2), music);
  ExpectIn(At(2, 0), maths);
}

TEST_F(BookSortingTest, ABookCarriedOverTheWallSlipsFromTheFingerAndFliesHome) {
  const BookChecker* book = At(0, 0).Contain();
  Press(OnScreen(book->object()));
  MoveTo(OnScreen(At(0, 2).object()));
  MoveTo(OnScreen(At(0, 2).object().Position() + kRight * 1.4f));
  RunSeconds(0.3f);
  ExpectIn(At(0, 0), book);

  // The finger is still down, but carries nothing now.
  MoveTo(OnScreen(At(0, 2).object()));
  Release();
  RunSeconds(0.4f);
  ExpectIn(At(0, 0), book);
  EXPECT_EQ(At(0, 2).Contain(), nullptr);
}

TEST_F(BookSortingTest, ABookThatTouchesAnotherIsPutWhereTheLastPressedBookWasPickedUp) {
  BookChecker& moved = *At(0, 0).Contain();
  const BookChecker& touched = *At(2, 0).Contain();
  // Books are still until one is pressed: nothing sends them anywhere before.
  moved.object().Require<Collider>().isTrigger = true;
  moved.object().Add<RigidBody>().isKinematic = true;
  RunSeconds(0.1f);
  EXPECT_FALSE(BookSortingManager::Instance->InitialPos());

  // This tap sets InitialPos to the middle slot of shelf 1, where neither of the two books that
  // touch below belongs. Finding them there shows that the last pressed book decides the place.
  Tap(OnScreen(At(1, 1).object()));
  RunSeconds(0.3f);
  const Vec3 pickedUp = At(1, 1).object().Position();
  ASSERT_THAT(*BookSortingManager::Instance->InitialPos(), IsNear(pickedUp));

  moved.object().SetPosition(touched.object().Position() + kLeft * 0.05f);
  RunSeconds(0.1f);
  EXPECT_THAT(moved.object().Position(), IsNear(pickedUp));
  EXPECT_THAT(touched.object().Position(), IsNear(pickedUp)) << "Both sides of the contact hear of it.";
}

}  // namespace
}  // namespace Hometide::BookSorting
