/*
 * Numbers the subjects from 0, which makes None their count.
 */
#pragma once

namespace Hometide::BookSorting {

enum class BookType { BiologyBook, ChemistryBook, HistoryBook, MathBook, MusicBook, PhysicsBook, None };

}  // namespace Hometide::BookSorting
