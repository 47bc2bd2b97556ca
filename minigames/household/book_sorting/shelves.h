#pragma once

#include <vector>

#include "engine/physics/contact_handler.h"
#include "engine/scene/object.h"
#include "minigames/household/book_sorting/book_type.h"

namespace Hometide::BookSorting {

inline constexpr const char* kBookTag = "Book";
inline constexpr const char* kPlaceHolderTag = "PlaceHolder";
inline constexpr const char* kWallTag = "Wall";  ///< Whatever is off the shelves.

/// A book. It is always the child of a slot, even while it is dragged. A book that touches another is put
/// back at once where the last pressed book was picked up.
class BookChecker : public Component, public ContactHandler {
public:
  BookType type;

  explicit BookChecker(BookType type) : type(type) {}

  Object& Holder() const { return *object().Parent(); }

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

private:
  void OnTouch(const Collider& other);
};

/// A slot for one book.
class BookPlaceHolder : public Component {
public:
  /// Null while the slot is empty.
  BookChecker* Contain() const { return object().GetInChildren<BookChecker>(); }
};

struct ShelveInfo {
  std::vector<Handle<BookPlaceHolder>> Slots;

  /// Every slot holds a book, all of one subject.
  bool IsComplete() const {
    const BookChecker* reference = Slots.front()->Contain();
    return std::ranges::all_of(
        Slots, [&](const auto& slot) { return slot->Contain() && slot->Contain()->type == reference->type; });
  }
};

struct LevelStruct {
  std::vector<ShelveInfo> BookShelf;  ///< The shelves to sort. Spare slots are not among them.
  Handle<Object> BookShelfObject;
};

}  // namespace Hometide::BookSorting
