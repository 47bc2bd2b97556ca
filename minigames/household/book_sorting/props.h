#pragma once

#include "art/art.h"
#include "minigames/household/book_sorting/levels.h"

namespace Hometide::BookSorting {

inline constexpr Vec3 kBookSize{0.84f, 1.14f, 0.26f};
inline constexpr Vec2 kSlotPitch{1, 1.74f};
inline constexpr float kSideboardHeight = 2.3f;
inline constexpr float kBookcaseDepth = 0.9f;

/// A picture book about its middle, with its cover to the front.
Art::Model BookModel(BookType type);
/// A frame that fits round a book.
Art::Model BookFrame(float thickness, Color color);

/// A house of three shelves on a sideboard. Its origin is on the floor, under the row of books.
Art::Model Bookcase(const Level& level);
/// The middles of the books in it. Shelves count from the top.
Vec3 ShelfSlotPosition(const Level& level, int shelf, int column);
Vec3 SpareSlotPosition(const Level& level, int column);

}  // namespace Hometide::BookSorting
