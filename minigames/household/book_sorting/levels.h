#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "minigames/household/book_sorting/book_type.h"

namespace Hometide::BookSorting {

/// Slots from left to right; `None` is an empty one.
using Row = std::vector<BookType>;

struct Level {
  int room = 0;  ///< The colour variant of the room and of the girl's clothes.
  Color bookcase;
  std::array<Row, 3> shelves;  ///< From the top.
  Row spare;                   ///< The cubbyhole below, which need not be sorted.

  int Columns() const { return static_cast<int>(shelves[0].size()); }

  /// The subjects that have enough books to fill a shelf.
  std::vector<BookType> FullSubjects() const;
  /// Throws if the shelves cannot be sorted.
  void Validate() const;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::BookSorting
