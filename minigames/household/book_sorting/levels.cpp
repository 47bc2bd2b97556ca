/*
 * Holds the five layouts and the check that they can be solved. Validate relies on FullSubjects,
 * which counts books on the shelves and in the cubbyhole alike.
 */
#include "minigames/household/book_sorting/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Hometide::BookSorting {

std::vector<BookType> Level::FullSubjects() const {
  std::vector<BookType> subjects;
  for (int i = 0; i < static_cast<int>(BookType::None); ++i) {
    const auto type = static_cast<BookType>(i);
    auto count = std::ranges::count(spare, type);
    for (const Row& row : shelves) count += std::ranges::count(row, type);
    // In room 0 Biology has two books on a shelf and one spare, which makes 3 for 3 columns. A
    // subject with enough for two shelves is still listed once.
    if (count >= Columns()) subjects.push_back(type);
  }
  return subjects;
}

void Level::Validate() const {
  // AddBookcase reads each row up to Columns(), so a shorter one would be read past its end.
  const bool even =
      std::ranges::all_of(shelves, [&](const Row& row) { return std::ssize(row) == Columns(); });
  if (!even || FullSubjects().size() < shelves.size())
    throw std::logic_error(fmt::format("The books of room {} cannot fill three equal shelves.", room));
}

const std::vector<Level>& Levels() {
  using enum BookType;
  constexpr BookType kBio = BiologyBook, kChem = ChemistryBook, kHist = HistoryBook, kMath = MathBook,
                     kMusic = MusicBook, kPhys = PhysicsBook;
  // Built on the first call and kept, so references to a level stay valid.
  static const std::vector<Level> levels{
      {0,
       Hex(0xFFB3C4),
       {{{kBio, kBio, None}, {kMath, kMusic, kMath}, {kMusic, None, kMusic}}},
       {kMath, kBio}},
      {1,
       Hex(0x8FD6D8),
       {{{kPhys, kHist, kChem}, {kChem, None, kPhys}, {kHist, kPhys, kHist}}},
       {None, kChem}},
      {2,
       Hex(0xFFB59E),
       {{{kMusic, kPhys, kMusic, kBio}, {kBio, None, kPhys, kMusic}, {kPhys, kBio, kMusic, kPhys}}},
       {kBio, None}},
      {3,
       Hex(0x9CCFF5),
       {{{kHist, kMath, kBio, kChem}, {kChem, kHist, kMath, kHist}, {kMath, kChem, None, kMath}}},
       {kChem, kHist, None}},
      {4,
       Hex(0xC2B4F7),
       {{{kBio, kMath, kPhys, kHist, kMath},
         {kPhys, kMusic, kBio, kMath, kPhys},
         {kMath, kBio, None, kPhys, kBio}}},
       {kPhys, kBio, kMath}},
  };
  return levels;
}

}  // namespace Hometide::BookSorting
