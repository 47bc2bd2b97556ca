#include "tools/playtest/player.h"

#include <map>

#include "minigames/household/book_sorting/book_sorting_manager.h"

namespace Hometide::BookSorting {
namespace {

using namespace Playtest;

/// Of the subjects that can fill the shelf and have none yet, the one that it holds most of.
BookType SubjectFor(const ShelveInfo& shelf, const std::vector<BookType>& taken) {
  std::map<BookType, size_t> copies;
  for (const auto& book : FindAll<BookChecker>()) ++copies[book->type];
  std::map<BookType, int> onShelf;
  for (const auto& [type, count] : copies) {
    if (count >= shelf.Slots.size() && std::ranges::count(taken, type) == 0) onShelf[type] = 0;
  }
  for (const auto& slot : shelf.Slots) {
    if (slot->Contain() && onShelf.contains(slot->Contain()->type)) ++onShelf[slot->Contain()->type];
  }
  return std::ranges::max_element(onShelf, {}, [](const auto& entry) { return entry.second; })->first;
}

Handle<BookChecker> StrayBook(BookType subject, const ShelveInfo& shelf) {
  for (const auto& book : FindAll<BookChecker>()) {
    const auto holdsIt = [&](const auto& slot) { return book == slot->Contain(); };
    if (book->type == subject && std::ranges::none_of(shelf.Slots, holdsIt)) return book;
  }
  return nullptr;
}

/// Along the row first and then up or down the column, so that the book stays over the bookcase: carried
/// over the wall beside it, it would slip from the finger.
Routine Carry(Hand& hand, const Object& book, const Object& slot) {
  const Vec2 from = OnScreen(book), to = OnScreen(slot);
  co_await hand.Press(from);
  co_await WaitReal(0.1f);
  co_await hand.MoveTo({to.x, from.y}, 0.4f);
  co_await hand.MoveTo(to, 0.4f);
  co_await WaitReal(0.1f);
  co_await hand.Release();
}

Routine Win(Hand& hand) {
  co_await Wait(1.5f);
  std::vector<BookType> taken;
  for (const ShelveInfo& shelf : BookSortingManager::Instance->CurrentLevel().BookShelf) {
    const BookType subject = SubjectFor(shelf, taken);
    taken.push_back(subject);
    const auto isWrong = [&](const auto& slot) {
      return !slot->Contain() || slot->Contain()->type != subject;
    };
    while (std::ranges::any_of(shelf.Slots, isWrong)) {
      const Object& slot = (*std::ranges::find_if(shelf.Slots, isWrong))->object();
      co_await Carry(hand, StrayBook(subject, shelf)->object(), slot);
      co_await Wait(0.4f);
    }
  }
}

const Player kPlayer("BookSorting", Win);

}  // namespace
}  // namespace Hometide::BookSorting
