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

  static void ExpectIn(const BookPlaceHolder& slot, const BookChecker* book) {
    EXPECT_EQ(slot.Contain(), book);
    EXPECT_THAT(book->object().Position(), IsNear(slot.object().Position()));
  }
};

TEST_F(BookSortingTest, ABookMakesWayToTheRightOrElseToTheLeft) {
  const BookChecker* biology = At(0, 1).Contain();
  const BookChecker* maths = At(1, 0).Contain();
  Move(At(1, 0), At(0, 1));
  ExpectIn(At(0, 1), maths);
  ExpectIn(At(0, 2), biology);

  const BookChecker* music = At(2, 2).Contain();
  Move(At(0, 1), At(2, 2));
  ExpectIn(At(2, 2), maths);
  ExpectIn(At(2, 1), music);
}

TEST_F(BookSortingTest, ABookBetweenTheSideAndAnotherBookSwaps) {
  const BookChecker* music = At(2, 0).Contain();
  const BookChecker* maths = At(1, 2).Contain();
  Move(At(2, 0), At(1, 2));
  ExpectIn(At(1, 2), music);
  ExpectIn(At(2, 0), maths);
}

TEST_F(BookSortingTest, ABookDroppedOnTheWallGoesHomeAndNotToTheSlotThatItPassed) {
  const BookChecker* book = At(0, 0).Contain();
  Press(OnScreen(book->object()));
  MoveTo(OnScreen(At(0, 2).object()));
  MoveTo(OnScreen(At(0, 2).object().Position() + kRight * 1.4f));
  Release();
  RunSeconds(0.4f);
  ExpectIn(At(0, 0), book);
}

}  // namespace
}  // namespace Hometide::BookSorting
